#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// Bar line kind k (1..5, position in BarSymbols) in the next slot.
void DrawBarLine(Layout& L, int16_t k);
// A duration dot for the note at pitch position q, then its own slot.
void DrawDot(Layout& L, int16_t q);
// The screen-only box above the staff at the pen, in the given colour.
void DrawSignBox(Layout& L, Colour colour);

}  // namespace ulvo
