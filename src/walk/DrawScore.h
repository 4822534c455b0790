#pragma once
#include "render/Layout.h"

namespace ulvo {

// What a redraw leaves behind, besides the drawing.
struct RedrawOutcome {
  bool PageFull = false;           // the walk ran past the last system
  char16_t CurrentDuration = u'4';  // the duration a note typed at the cursor takes
  Caret caret;                     // where the caret was placed
};

// The master redraw: clears the target, draws the first system with clef, key
// and time signature, walks the whole score text drawing every token at the
// pen, places the caret at the cursor, then runs the arc pass.
// It writes what it finds into the state the editor reads: the document's
// CurrentDuration (the last duration digit met), the layout's caret and the
// walk's PageFull (never cleared here: the caller clears it before a redraw
// it wants to judge); the same values are returned.
RedrawOutcome DrawScore(Layout& L);

}  // namespace ulvo
