#pragma once
#include "glyphs/Outline.h"

namespace ulvo {

// The rest for duration digit `duration` in the slot at x of the system at y;
// nothing for a character that is no duration digit.
void DrawRestGlyph(const GlyphSurface& s, float x, float y, char16_t duration);

}  // namespace ulvo
