/*
 * Places glyphs at the pen: accidentals and rests first take a slot through Ilerle, while a sign
 * is drawn where the pen already stands.
 */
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
  // Held until the routine returns, so that slots taken for the key signature neither enter
  // walk.Slots nor use up planned places.
  const SignatureBlock block(L.walk);
  L.pen.PenX = page::ClefX;
  DrawClefGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY);
  L.pen.PenX = page::KeySignatureX;
  DrawKeySignature(L);
}

void DrawAccidental(Layout& L, int16_t index, int16_t pitch, int16_t small) {
  Ilerle(L);
  // No note follows: show it in red on the middle line, red on the screen only.
  const bool red = pitch < 0 && !L.IsPrinter();
  // Replaces the negative pitch, so red has to be worked out before this.
  if (pitch < 0) pitch = page::MiddleLine;
  if (red) L.target().ForeColor = ScreenRed;
  DrawAccidentalGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY, index, pitch, small);
  if (!L.IsPrinter()) L.target().ForeColor = Black;
}

void DrawRest(Layout& L, char16_t duration) {
  Ilerle(L);
  DrawRestGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY, duration);
}

void DrawSign(Layout& L, int16_t index) { DrawSignGlyph(SurfaceOf(L), L.pen.PenX, L.pen.PenY, index); }

}  // namespace ulvo
