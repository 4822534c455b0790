#include "render/GlyphSlots.h"

#include "glyphs/Accidentals.h"
#include "glyphs/Clef.h"
#include "glyphs/Rests.h"
#include "glyphs/Signs.h"
#include "render/Ilerle.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"

namespace ulvo {

GlyphSurface SurfaceOf(Layout& L) { return {L.target(), L.widths, L.IsPrinter()}; }

void DrawClef(Layout& L) {
  L.pen.PenX = page::ClefX;
  DrawClefGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY);
  L.pen.PenX = page::KeySignatureX;
  DrawKeySignature(L);
}

void DrawAccidental(Layout& L, int16_t index, int16_t pitch, int16_t small) {
  Ilerle(L);
  if (pitch < 0) {
    // No note follows: show it in red on the middle line, on the screen only.
    L.canvas().ForeColor = ScreenRed;
    pitch = page::MiddleLine;
  }
  DrawAccidentalGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY, index, pitch, small);
  L.canvas().ForeColor = Black;
}

void DrawRest(Layout& L, char16_t duration) {
  Ilerle(L);
  DrawRestGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY, duration);
}

void DrawSign(Layout& L, int16_t index) { DrawSignGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY, index); }

}  // namespace ulvo
