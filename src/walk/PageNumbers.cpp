/*
 * Prints a number on each page from the second on, then turns the target back to the page the pen
 * stands on.
 */
#include "walk/PageNumbers.h"

#include "render/FontMetrics.h"
#include "render/KeptAttributes.h"
#include "render/PageGeometry.h"
#include "walk/TextPlaces.h"

namespace ulvo {

namespace {
constexpr float NumberFontSize = 10;
constexpr float NumberTop = 480;  // top of the number's text box
}  // namespace

void DrawPageNumbers(Layout& L, int pages) {
  if (pages < 2) return;
  DrawTarget& t = L.target();
  const KeptAttributes kept(t);
  t.FontTransparent = true;
  t.ForeColor = Black;
  for (int p = 2; p <= pages; ++p) {
    const std::u16string number = NumberText(p).substr(1);
    const float width = font::TextWidth(number, NumberFontSize);
    t.SetPage(p);
    const TextCalls placed(L.walk, TextPlace::Kind::PageNumber);
    // A number at the right starts its own width before the staff's end, so 9 and 11 end at the
    // same edge.
    PrintAt(t, p % 2 == 1 ? page::StaffRight - width : page::StaffLeft, NumberTop, NumberFontSize, number);
  }
  t.SetPage(L.pen.Page);
}

}  // namespace ulvo
