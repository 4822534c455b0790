#pragma once
#include "render/Layout.h"

namespace ulvo {

// "Move on": advances the pen one slot. An advance that starts at x 10800 or more begins
// a new system (staff, clef, key signature); past the last system it beeps,
// sets PageFull (on the printer also shows a message) and steps on.
// In the measure layout the pen goes to the next planned place instead,
// beginning its system when it lies on a later one.
void Ilerle(Layout& L);

// The next system at the left margin with its staff, clef and key
// signature; on a full page (the page limit on) the pen stays on the last
// system, with the beep.
void BeginNextSystem(Layout& L);

// The measure layout: a mark that takes no room ("(", "[") before the first
// slot of a system belongs to that system; the pen moves there first, one
// slot before its first place. Nothing in the slot layout.
void MoveToNextPlannedSystem(Layout& L);

// Takes the last advance back, so that the next one lands on the same place
// again (the beam pass draws its group after finding it from the first note).
void StepBackOneSlot(Layout& L);

}  // namespace ulvo
