#include "glyphs/Clef.h"

#include "glyphs/ClefOutline.h"
#include "glyphs/Outline.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"

namespace ulvo {

void DrawClef(Layout& L) {
  L.pen.PenX = page::ClefX;
  StoreOutline(L.outline, glyphs::Clef);
  DrawOutline(L, 3, 0, 1, glyphs::Clef.arcCount(), glyphs::Clef.lineCount());
  L.pen.PenX = page::KeySignatureX;
  DrawKeySignature(L);
}

}  // namespace ulvo
