#pragma once
// The score's events cut into measures for export: one measure per bar
// symbol. A repeat start "{" opens the next measure (it ends the current one
// only when that holds something); every other bar symbol ends the current
// measure as its right bar line. A first or second ending becomes the
// ending of its measures' bar lines when it starts a measure and its "]"
// stands right after a bar symbol (or ends the text); any other bracket is a
// text with a bracket above the staff, where it stands.
#include <optional>
#include <vector>

#include "music/Events.h"

namespace ulvo::interchange {

struct EndingMark {
  int number = 0;  // 1 or 2
  const music::Event* bracket = nullptr;  // its opening, with the text
};

struct ExportMeasure {
  bool repeatStart = false;                  // "{" on the left
  std::optional<EndingMark> endingStart;     // on the left
  std::optional<music::BarKind> right;       // the bar symbol that ends it; none at the text's end or before "{"
  int endingStop = 0;                        // 1 or 2: an ending ends on the right
  // Notes, rests, signs and the brackets that are texts, in the order written.
  std::vector<const music::Event*> items;
};

std::vector<ExportMeasure> ExportMeasures(const music::Music& music);

}  // namespace ulvo::interchange
