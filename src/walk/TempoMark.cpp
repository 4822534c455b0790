#include "walk/TempoMark.h"

#include <string>

#include "render/FontMetrics.h"
#include "render/KeptAttributes.h"

namespace ulvo {

namespace {

constexpr float FigureWidth = 200;

std::u16string TempoText(int tempo) { return u"= " + NumberText(tempo).substr(1); }

// The note with its base at the words' base line: filled below the half, a
// stem above the whole, a flag for each halving past the quarter.
void TempoFigure(Layout& L, int unit, float x, float base) {
  DrawTarget& t = L.target();
  const float cx = x + 40;
  const float cy = base - 35;
  t.DrawWidth = L.widths.ThinWidth;
  t.FillStyle = unit >= 4 ? FillSolid : FillTransparent;
  t.FillColor = Black;
  t.Circle(cx, cy, 38);
  t.FillStyle = FillTransparent;
  if (unit < 2) return;
  const float stemX = cx + 38;
  const float top = cy - 190;
  t.Line(stemX, cy, stemX, top);
  for (int flag = 8, k = 0; flag <= unit && k < 3; flag *= 2, ++k)
    t.Line(stemX, top + 50 * static_cast<float>(k), stemX + 70, top + 50 * static_cast<float>(k) + 90);
}

}  // namespace

float TempoMarkWidth(int tempo, float fontSize) { return FigureWidth + font::TextWidth(TempoText(tempo), fontSize); }

void DrawTempoMark(Layout& L, float x, float top, int beatUnit, int tempo, float fontSize) {
  const KeptAttributes kept(L.target());
  TempoFigure(L, beatUnit, x, top + font::Ascent(fontSize));
  PrintAt(L.target(), x + FigureWidth, top, fontSize, TempoText(tempo));
}

}  // namespace ulvo
