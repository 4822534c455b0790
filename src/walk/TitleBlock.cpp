#include "walk/TitleBlock.h"

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"

namespace ulvo {

namespace {

constexpr float TitleFontSize = 16;
constexpr float TitleTop = 240;      // top of the title's text box
constexpr float DetailFontSize = 9;  // makam, usul and composer
constexpr float FirstDetailTop = 660;
constexpr float DetailLineHeight = 200;

// Text with its top at y, starting at x; transparent, so that nothing under
// it is covered on the screen either.
void PrintAt(DrawTarget& t, float x, float y, float size, std::u16string_view text) {
  t.FontSize = size;
  t.CurrentX = x;
  t.CurrentY = y;
  t.Print(text);
}

}  // namespace

void DrawTitleBlock(Layout& L) {
  const ExtensionBlock& e = L.doc.Extension;
  if (e.Title.empty() && e.Makam.empty() && e.Usul.empty() && e.Composer.empty()) return;
  DrawTarget& t = L.target();
  const bool wasTransparent = t.FontTransparent;
  t.FontTransparent = true;
  t.ForeColor = Black;
  if (!e.Title.empty()) {
    const float centre = (page::StaffLeft + page::StaffRight) / 2;
    PrintAt(t, centre - font::TextWidth(e.Title, TitleFontSize) / 2, TitleTop, TitleFontSize, e.Title);
  }
  float top = FirstDetailTop;
  for (const std::u16string* line : {&e.Makam, &e.Usul}) {
    if (line->empty()) continue;
    PrintAt(t, page::StaffLeft, top, DetailFontSize, *line);
    top += DetailLineHeight;
  }
  if (!e.Composer.empty())
    PrintAt(t, page::StaffRight - font::TextWidth(e.Composer, DetailFontSize), FirstDetailTop, DetailFontSize,
            e.Composer);
  t.FontTransparent = wasTransparent;
}

}  // namespace ulvo
