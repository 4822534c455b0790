#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// Draws the first arcCount arc records and lineCount line records at the pen:
// once on the screen, `passes` times on the printer with the pen moved by
// (15 passStepX, -15 passStepY) twips between passes. The pen is left as found.
void DrawOutline(Layout& L, int16_t passes, int16_t passStepX, int16_t passStepY,
                 int16_t arcCount, int16_t lineCount);
// Moves and scales accidental records onto the staff position `pitch`.
void PlaceOutline(Layout& L, int16_t pitch, int16_t arcCount, int16_t lineCount, int16_t small);

}  // namespace ulvo
