#pragma once
// What an import could not hold, said rather than dropped: one line for each
// kind of loss, with the measures it happened in ("Akorlar en üst notalarına
// indirildi: ölçü 3, 7").
#include <string>
#include <vector>

namespace ulvo::interchange {

class ImportReport {
 public:
  // A loss of the kind `what` (Turkish) in measure `measure` ("" when it
  // belongs to no measure); a label "9-0" is measure 9.
  void Add(const std::string& what, const std::string& measure = {});
  // One line per kind, in the order first met.
  std::vector<std::string> Lines() const;

 private:
  struct Kind {
    std::string what;
    std::vector<std::string> measures;  // each once, in order
  };
  std::vector<Kind> kinds_;
};

}  // namespace ulvo::interchange
