#include "glyphs/Accidentals.h"

#include <iterator>

#include "glyphs/AccidentalOutlines.h"
#include "glyphs/Outline.h"
#include "render/Ilerle.h"

namespace ulvo {

namespace {
constexpr int16_t MiddleLine = 11;  // where an accidental without a note is shown
}

void DrawAccidental(Layout& L, int16_t index, int16_t pitch, int16_t small) {
  Ilerle(L);
  if (pitch < 0) {
    // No note follows: show it in red on the middle line, on the screen only.
    L.canvas().ForeColor = ScreenRed;
    pitch = MiddleLine;
  }
  if (index >= 1 && index <= static_cast<int16_t>(std::size(glyphs::Accidentals))) {
    const GlyphOutline& glyph = glyphs::Accidentals[index - 1];
    StoreOutline(L.outline, glyph);
    PlaceOutline(L, pitch, glyph.arcCount(), glyph.lineCount(), small);
    DrawOutline(L, small != 0 ? 2 : 3, 0, 1, glyph.arcCount(), glyph.lineCount());
  }
  L.canvas().ForeColor = Black;
}

}  // namespace ulvo
