#include "glyphs/Clef.h"

#include "glyphs/ClefOutline.h"
#include "glyphs/OutlineRecords.h"

namespace ulvo {

void DrawClefGlyph(const GlyphSurface& s, float x, float y) {
  OutlineTables tables;
  StoreOutline(tables, glyphs::Clef);
  DrawOutline(s, x, y, tables, 3, 0, 1, glyphs::Clef.arcCount(), glyphs::Clef.lineCount());
}

}  // namespace ulvo
