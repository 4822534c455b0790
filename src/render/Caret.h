#pragma once
#include "render/Layout.h"

namespace ulvo {

// Draws (or, drawn again at the same place, erases) the red caret on the
// screen canvas in not-xor mode; nothing while printing. Then asks the
// scrolling to follow it.
void DrawCaret(Layout& L);

}  // namespace ulvo
