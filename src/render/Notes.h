#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// A whole, half, quarter or grace note (d = '1', '2', '4', '0') at pitch
// position p in the next slot; i is the position of its pitch letter.
void DrawNote(Layout& L, int16_t p, char16_t d, int i);
// Notes that the head of the note whose letter is at i stands at the pen.
void NoteHeadPlaced(Layout& L, int i);
// Head and ledger lines at the current pen, with the caller's fill.
void DrawNoteHead(Layout& L, int16_t p, float yHead, char16_t d);
// Stem, slash, flag and tie arc of a grace note at the current pen.
void DrawGraceNote(Layout& L, float yHead, bool up);

}  // namespace ulvo
