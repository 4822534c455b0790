#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// Accidental index (1..8, position in AccidentalSymbols) in the next slot at
// staff position pitch; a negative pitch draws it red on the middle line.
void DrawAccidental(Layout& L, int16_t index, int16_t pitch, int16_t small);

}  // namespace ulvo
