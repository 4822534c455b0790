#include "glyphs/Signs.h"

#include <iterator>

#include "glyphs/SignOutlines.h"

namespace ulvo {

void DrawSignGlyph(const GlyphSurface& s, float x, float y, int16_t index) {
  if (index < 1 || index > static_cast<int16_t>(std::size(glyphs::Signs))) return;
  const glyphs::SignGlyph& sign = glyphs::Signs[index - 1];
  OutlineTables tables;
  StoreOutline(tables, sign.outline);
  DrawOutline(s, x, y, tables, 2, 0, 1, sign.outline.arcCount(), sign.outline.lineCount());
  for (const glyphs::DotCentre& dot : sign.dots) s.target.Circle(x + dot.dx, y - dot.dy, glyphs::SignDotRadius);
}

}  // namespace ulvo
