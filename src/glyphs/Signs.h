#pragma once
#include <cstdint>

#include "glyphs/Outline.h"

namespace ulvo {

// Sign index (1..3, position in SignSymbols) above the staff, the pen at
// (x, y): its outline, then its dots once (also on paper) in the width the
// outline was drawn with.
void DrawSignGlyph(const GlyphSurface& s, float x, float y, int16_t index);

}  // namespace ulvo
