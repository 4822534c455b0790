#include "walk/PageNumbers.h"

#include <string>

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"

namespace ulvo {

namespace {
constexpr float NumberFontSize = 10;
constexpr float NumberTop = 480;  // top of the number's text box
}  // namespace

void DrawPageNumbers(Layout& L, int pages) {
  if (pages < 2) return;
  DrawTarget& t = L.target();
  const bool wasTransparent = t.FontTransparent;
  const float wasSize = t.FontSize;
  t.FontTransparent = true;
  t.ForeColor = Black;
  t.FontSize = NumberFontSize;
  for (int p = 2; p <= pages; ++p) {
    std::u16string number;
    for (const char c : std::to_string(p)) number += static_cast<char16_t>(c);
    const float width = font::TextWidth(number, NumberFontSize);
    t.SetPage(p);
    t.CurrentX = p % 2 == 1 ? page::StaffRight - width : page::StaffLeft;
    t.CurrentY = NumberTop;
    t.Print(number);
  }
  t.SetPage(L.pen.Page);
  t.FontSize = wasSize;
  t.FontTransparent = wasTransparent;
}

}  // namespace ulvo
