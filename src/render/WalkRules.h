#pragma once
// The rules of the layout walk that the beam pass applies too, for the
// characters it meets inside a group.
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// "(" at i: records the group start at the pen and, on the screen, draws the red
// opening hook. With breakAtMargin a "(" at the right margin first moves to
// the next system (the walk does this; the beam pass does not).
void OpenGroup(Layout& L, int i, bool breakAtMargin);
// A group never starts at the right margin: there the pen first moves to the
// next system, without taking a slot. The walk and the arc pass both keep it.
// In the measure layout the pen moves on when the next planned slot begins a
// later system.
void KeepGroupOffMargin(Layout& L);
// ")" or "3" at i: the red closing hook on the screen, the warning when the
// group began on another system, and the group start cleared.
void CloseGroup(Layout& L, int i);
// A lone backslash: its slot with a red box.
void DrawPendingSignSlot(Layout& L);
// A sign (1..3, position in SignSymbols): its slot, the box that clears the
// sign area on the screen, and the sign.
void DrawSignSlot(Layout& L, int16_t s);
// The accidental a (1..8) at position i in its slot, on the pitch of the note
// it belongs to: past any ")", blank slot, "(" and beam break to a duration
// digit and its pitch letter; small before a grace note; on the middle line at
// the end of the text, and red there when no note follows.
void DrawAccidentalToken(Layout& L, int i, int16_t a);
// The pen is noted as the caret's place for the cursor position i; when i is
// the cursor position, the caret is placed there and drawn.
void PlaceCaretIfAt(Layout& L, int i);

}  // namespace ulvo
