#include "glyphs/Signs.h"

#include <iterator>

#include "glyphs/Outline.h"
#include "glyphs/SignOutlines.h"

namespace ulvo {

void DrawSign(Layout& L, int16_t index) {
  if (index < 1 || index > static_cast<int16_t>(std::size(glyphs::Signs))) return;
  const glyphs::SignGlyph& sign = glyphs::Signs[index - 1];
  StoreOutline(L.outline, sign.outline);
  DrawOutline(L, 2, 0, 1, sign.outline.arcCount(), sign.outline.lineCount());
  // The dots once, also on paper, in the width the outline was drawn with.
  for (const glyphs::DotCentre& dot : sign.dots)
    L.target().Circle(L.pen.PenX + dot.dx, L.pen.PenY - dot.dy, glyphs::SignDotRadius);
}

}  // namespace ulvo
