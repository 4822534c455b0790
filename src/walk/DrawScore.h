#pragma once
#include "render/Layout.h"
#include "walk/LayOut.h"

namespace ulvo {

// What a redraw leaves behind, besides the drawing.
struct RedrawOutcome {
  bool PageFull = false;           // the walk ran past the last system
  char16_t CurrentDuration = u'4';  // the duration a note typed at the cursor takes
  Caret caret;                     // where the caret was placed
};

// The master redraw: LayOut of the document for the medium of the current
// target, then Paint onto it with the beeps and messages handed to the
// platform. It writes what the layout found into the state the editor
// reads: the document's CurrentDuration, the layout's caret, the walk's
// stems, heads and caret places, and PageFull (never cleared here: the
// caller clears it before a redraw it wants to judge); the same values are
// returned.
RedrawOutcome DrawScore(Layout& L);

}  // namespace ulvo
