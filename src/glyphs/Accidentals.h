#pragma once
#include <cstdint>

#include "glyphs/Outline.h"

namespace ulvo {

// Accidental index (1..8, position in AccidentalSymbols) in the slot at x on
// staff position pitch of the system at y, normal or (small != 0) small size,
// in the target's ForeColor.
void DrawAccidentalGlyph(const GlyphSurface& s, float x, float y, int16_t index, int16_t pitch,
                         int16_t small);

}  // namespace ulvo
