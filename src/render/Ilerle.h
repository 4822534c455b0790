#pragma once
#include "render/Layout.h"

namespace ulvo {

// "Move on": advances the pen one slot. An advance that starts at x 10800 or more begins
// a new system (staff, clef, key signature); past the last system it beeps,
// sets PageFull (on the printer also shows a message) and steps on.
void Ilerle(Layout& L);

}  // namespace ulvo
