#pragma once
#include "glyphs/Outline.h"

namespace ulvo {

// The G clef with the pen at (x, y): x its left edge, y the system's base line.
void DrawClefGlyph(const GlyphSurface& s, float x, float y);

}  // namespace ulvo
