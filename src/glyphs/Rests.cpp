#include "glyphs/Rests.h"

#include "glyphs/RestOutlines.h"

namespace ulvo {

void DrawRestGlyph(const GlyphSurface& s, float x, float y, char16_t duration) {
  for (const glyphs::RestGlyph& rest : glyphs::Rests) {
    if (rest.duration != duration) continue;
    OutlineTables tables;
    StoreOutline(tables, rest.outline);
    DrawOutline(s, x, y, tables, rest.passes, rest.passStepX, rest.passStepY, rest.outline.arcCount(),
                rest.outline.lineCount());
    return;
  }
}

}  // namespace ulvo
