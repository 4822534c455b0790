#pragma once
// The outline glyphs placed by the layout: each routine advances the pen as
// the walk needs and draws the glyph there.
#include <cstdint>

#include "glyphs/Outline.h"
#include "render/Layout.h"

namespace ulvo {

// The surface the glyphs draw on now: the current target and widths.
GlyphSurface SurfaceOf(Layout& L);

// The G clef at x 720 of the current system, then its key signature.
void DrawClef(Layout& L);
// Accidental index (1..8, position in AccidentalSymbols) in the next slot at
// staff position pitch; a negative pitch draws it red on the middle line.
void DrawAccidental(Layout& L, int16_t index, int16_t pitch, int16_t small);
// The rest for duration digit `duration` in the next slot.
void DrawRest(Layout& L, char16_t duration);
// Sign index (1..3, position in SignSymbols) above the staff at the pen.
void DrawSign(Layout& L, int16_t index);

}  // namespace ulvo
