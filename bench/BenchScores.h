#pragma once
// The scores the benchmarks draw: full pages kept in bench/scores, read as
// the program opens them, and the first part of a page for the growth table.
#include <string>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo::bench {

// bench/scores/NAME.ulv in the source tree.
std::string ScorePath(const std::string& name);

// The document of bench/scores/NAME.ulv with the cursor at the end of its
// text; aborts the run when the file cannot be read.
Document LoadScore(const std::string& name);

// The text cut after the last bar line that stands within the first
// `fraction` of its characters: about that part of the page, whole bars.
std::u16string FirstPart(const std::u16string& text, double fraction);

// Beeps and messages go nowhere; a page-full warning is counted.
class QuietPlatform : public Platform {
 public:
  int beeps = 0;
  void Beep() override { ++beeps; }
};

}  // namespace ulvo::bench
