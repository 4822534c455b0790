#pragma once
// The texts the layout sets (bracket texts and marks above the staff, the
// title block, lyric syllables, page and bar numbers) as data: which calls
// draw each, and once the page stands, the box of its ink.
#include <cstddef>

#include "render/Layout.h"
#include "render/PageLayout.h"

namespace ulvo {

// Notes the calls drawn while it lives as one text of the given kind,
// belonging to text position at (0: none), when the walk's calls are kept.
class TextCalls {
 public:
  TextCalls(WalkState& walk, TextPlace::Kind kind, int at = 0)
      : walk_(walk), kind_(kind), at_(at), from_(walk.CallsSoFar()) {}
  ~TextCalls();
  TextCalls(const TextCalls&) = delete;
  TextCalls& operator=(const TextCalls&) = delete;

 private:
  WalkState& walk_;
  TextPlace::Kind kind_;
  int at_;
  std::size_t from_;
};

// Sets the page and box of every text noted from its calls where they
// finally stand (after the lift over the notes); a text with no ink is
// dropped.
void BoxTexts(PageLayout& page);

}  // namespace ulvo
