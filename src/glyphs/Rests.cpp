#include "glyphs/Rests.h"

#include "glyphs/Outline.h"
#include "glyphs/RestOutlines.h"
#include "render/Ilerle.h"

namespace ulvo {

void DrawRest(Layout& L, char16_t duration) {
  Ilerle(L);
  for (const glyphs::RestGlyph& rest : glyphs::Rests) {
    if (rest.duration != duration) continue;
    StoreOutline(L.outline, rest.outline);
    DrawOutline(L, rest.passes, rest.passStepX, rest.passStepY, rest.outline.arcCount(),
                rest.outline.lineCount());
    return;
  }
}

}  // namespace ulvo
