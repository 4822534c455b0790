#include "glyphs/Accidentals.h"

#include <iterator>

#include "glyphs/AccidentalOutlines.h"

namespace ulvo {

void DrawAccidentalGlyph(const GlyphSurface& s, float x, float y, int16_t index, int16_t pitch,
                         int16_t small) {
  if (index < 1 || index > static_cast<int16_t>(std::size(glyphs::Accidentals))) return;
  const GlyphOutline& glyph = glyphs::Accidentals[index - 1];
  OutlineTables tables;
  StoreOutline(tables, glyph);
  PlaceOutline(tables, s.paper, pitch, glyph.arcCount(), glyph.lineCount(), small);
  DrawOutline(s, x, y, tables, small != 0 ? 2 : 3, 0, 1, glyph.arcCount(), glyph.lineCount());
}

}  // namespace ulvo
