#pragma once
// The bar check as the editor asks it after every key: the bars are read
// again only when what their durations depend on has changed (the text, the
// time signature, the usul), not when the caret moves or the page is
// scrolled.
#include <string>
#include <vector>

#include "music/Measures.h"
#include "score/Document.h"

namespace ulvo::interchange {

class BarCheck {
 public:
  // The bars of doc whose durations do not add up.
  const std::vector<music::Measure>& Findings(const Document& doc);

 private:
  bool checked_ = false;
  std::u16string text_;
  TimeSignature time_;
  std::u16string usul_;
  std::vector<music::Measure> findings_;
};

}  // namespace ulvo::interchange
