#pragma once
#include "render/Layout.h"

namespace ulvo {

// Draws (or, drawn again at the same place, erases) the red caret on the
// screen canvas in not-xor mode; nothing while printing. Then asks the
// scrolling to follow it.
void DrawCaret(Layout& L);

// The caret one system down or up, as the arrow keys move it: across a page
// boundary when pages grow (from the twelfth system of page k to the first of
// page k + 1 and back); with one page the arithmetic alone.
void CaretToNextSystem(Caret& caret, bool pagesGrow);
void CaretToPreviousSystem(Caret& caret, bool pagesGrow);
// The first system of the score: no system above it.
bool OnFirstSystem(const Caret& caret);

}  // namespace ulvo
