#pragma once
#include "render/Layout.h"

namespace ulvo {

// Clears the screen canvas (not the printer); the pen goes to (720, 2400).
void ClearCanvas(Layout& L);
// The five staff lines of the system at PenY.
void DrawStaff(Layout& L);
// The key-signature accidentals from the pen (called by DrawClef at x 960).
void DrawKeySignature(Layout& L);
// The two numbers of the time signature in the next slot (first system only).
void DrawTimeSignature(Layout& L);
// The upper and lower number of time stacked on the staff at the pen's slot.
void DrawTimeNumbers(Layout& L, const TimeSignature& time);

// The number of a line's first bar, small, above the staff at its start
// and clear above the clef.
void DrawLineBarNumber(Layout& L, int number);

}  // namespace ulvo
