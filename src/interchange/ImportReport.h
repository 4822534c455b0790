#pragma once
// What an import could not hold, said rather than dropped: one line for each
// kind of loss, with the measures it happened in ("Akorlar en üst notalarına
// indirildi: ölçü 3, 7"). A line names its first measures and counts the
// rest, so that a message stays readable however many there are.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ulvo::interchange {

class ImportReport {
 public:
  // The measures a line names before it counts the rest.
  static constexpr std::size_t MeasuresShown = 10;

  // A loss of the kind `what` (Turkish) in measure `measure` ("" when it
  // belongs to no measure); a label "9-0" is measure 9.
  void Add(const std::string& what, const std::string& measure = {});
  // One line per kind, in the order first met.
  std::vector<std::string> Lines() const;

 private:
  struct Kind {
    std::string what;
    std::vector<std::string> measures;  // the first few, each once, in order
    std::unordered_set<std::string> seen;
  };
  std::vector<Kind> kinds_;
  std::unordered_map<std::string, std::size_t> index_;  // kinds_ by what
};

}  // namespace ulvo::interchange
