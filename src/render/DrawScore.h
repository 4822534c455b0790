#pragma once
#include "render/Layout.h"

namespace ulvo {

// The master redraw: clears the target, draws the first system with clef, key
// and time signature, walks the whole score text drawing every token at the
// pen, places the caret at the cursor, then runs the arc pass.
void DrawScore(Layout& L);

}  // namespace ulvo
