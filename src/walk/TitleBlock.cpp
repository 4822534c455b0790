#include "walk/TitleBlock.h"

#include <string>

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"

namespace ulvo {

namespace {

constexpr float TitleFontSize = 16;
constexpr float TitleTop = 240;      // top of the title's text box
constexpr float DetailFontSize = 9;  // makam, usul and composer
constexpr float FirstDetailTop = 660;
constexpr float DetailLineHeight = 200;
constexpr float TempoGap = 240;  // from the usul's name to the tempo mark

// Text with its top at y, starting at x; transparent, so that nothing under
// it is covered on the screen either.
void PrintAt(DrawTarget& t, float x, float y, float size, std::u16string_view text) {
  t.FontSize = size;
  t.CurrentX = x;
  t.CurrentY = y;
  t.Print(text);
}

// The note of the tempo mark: the lower time number's value (1 whole, 2
// half, 4 quarter, 8 eighth …) as a small note standing on base line y,
// head at x; returns the x after it.
float DrawTempoNote(Layout& L, float x, float baseLine, int lowerNumber) {
  constexpr float Head = 36;
  constexpr float Stem = 230;
  constexpr float FlagStep = 70;
  DrawTarget& t = L.target();
  const int16_t fillStyle = t.FillStyle;
  const int16_t drawWidth = t.DrawWidth;
  const Colour fillColour = t.FillColor;
  t.DrawWidth = L.widths.NoteWidth;
  t.FillStyle = lowerNumber <= 2 ? 1 : 0;
  t.FillColor = Black;
  const float cx = x + Head;
  const float cy = baseLine - Head;
  t.Circle(cx, cy, Head);
  const float stemX = cx + Head;
  if (lowerNumber >= 2) t.Line(stemX, cy, stemX, cy - Stem);
  int flags = 0;
  for (int n = lowerNumber; n > 4; n /= 2) ++flags;
  for (int k = 0; k < flags; ++k) {
    const float top = cy - Stem + FlagStep * static_cast<float>(k);
    t.Line(stemX, top, stemX + 70, top + 110);
  }
  t.FillStyle = fillStyle;
  t.DrawWidth = drawWidth;
  t.FillColor = fillColour;
  return stemX + (flags > 0 ? 70 : 0);
}

// "♩ = 80" in the unit of the time signature's lower number, text top at y.
void DrawTempoMark(Layout& L, float x, float y, int tempo) {
  const float baseLine = y + font::Ascent(DetailFontSize);
  const float after = DrawTempoNote(L, x, baseLine, L.doc.TimeSignature.BeatUnit);
  std::u16string text = u" = ";
  for (const char c : std::to_string(tempo)) text += static_cast<char16_t>(c);
  PrintAt(L.target(), after, y, DetailFontSize, text);
}

}  // namespace

void DrawTitleBlock(Layout& L) {
  const ExtensionBlock& e = L.doc.Extension;
  // The tempo is shown once it is stored: the block keeps no default.
  const bool tempo = e.Tempo != TempoDefault;
  if (e.Title.empty() && e.Makam.empty() && e.Usul.empty() && e.Composer.empty() && e.Form.empty() && !tempo) return;
  DrawTarget& t = L.target();
  const bool wasTransparent = t.FontTransparent;
  t.FontTransparent = true;
  t.ForeColor = Black;
  const float centre = (page::StaffLeft + page::StaffRight) / 2;
  if (!e.Title.empty()) {
    PrintAt(t, centre - font::TextWidth(e.Title, TitleFontSize) / 2, TitleTop, TitleFontSize, e.Title);
  }
  if (!e.Form.empty())
    PrintAt(t, centre - font::TextWidth(e.Form, DetailFontSize) / 2, FirstDetailTop, DetailFontSize, e.Form);
  float top = FirstDetailTop;
  for (const std::u16string* line : {&e.Makam, &e.Usul}) {
    if (line->empty()) continue;
    PrintAt(t, page::StaffLeft, top, DetailFontSize, *line);
    top += DetailLineHeight;
  }
  // The tempo goes with the usul, after it on its line; alone on the next
  // line of the column otherwise.
  if (tempo) {
    if (e.Usul.empty()) DrawTempoMark(L, page::StaffLeft, top, e.Tempo);
    else DrawTempoMark(L, page::StaffLeft + font::TextWidth(e.Usul, DetailFontSize) + TempoGap, top - DetailLineHeight,
                       e.Tempo);
  }
  if (!e.Composer.empty())
    PrintAt(t, page::StaffRight - font::TextWidth(e.Composer, DetailFontSize), FirstDetailTop, DetailFontSize,
            e.Composer);
  t.FontTransparent = wasTransparent;
}

}  // namespace ulvo
