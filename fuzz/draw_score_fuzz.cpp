// Any text, key signature and cursor laid out on the screen and the printer,
// with one page or pages that grow, with or without a verse under the notes:
// both walks run out of page alike (never when pages grow), and while the
// page holds the text the caret stands on one of its systems, within the
// margins.
#include <cmath>
#include <cstdint>

#include "FuzzPage.h"
#include "walk/DrawScore.h"
#include "render/PageGeometry.h"

namespace {

bool CaretOnThePage(const ulvo::Caret& c) {
  using namespace ulvo::page;
  return std::isfinite(c.CaretX) && c.CaretX >= SystemStartX && c.CaretX <= BreakX &&
         c.CaretY >= FirstSystemY && c.CaretY <= LastSystemY;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ulvo;
  if (size < 4) return 0;
  fuzz::FuzzPage page;
  // First bytes: key signature size and entries, cursor, slope option.
  const int entries = data[0] % 8;
  page.doc.KeySignature.Last = static_cast<int16_t>(entries - 1);
  for (int e = 0; e < entries; ++e) {
    page.doc.KeySignature.Accidental[static_cast<size_t>(e)] = static_cast<int16_t>(1 + (data[1] + e) % 8);
    page.doc.KeySignature.Pitch[static_cast<size_t>(e)] = static_cast<int16_t>(1 + (data[2] * 7 + e) % 23);
  }
  page.layout.options.BeamSlopeFixed = data[3] & 1;
  page.doc.Extension.PageLimit = (data[3] & 2) == 0;
  page.doc.UpdateLineSlots();
  page.doc.ScoreText = fuzz::TextFromBytes(data + 4, size - 4);
  // The text's own characters as the verse: blanks, "-", "_" and "*" among them.
  if (data[3] & 4) page.doc.Extension.Lyrics = page.doc.ScoreText;
  if (data[3] & 8) page.doc.Extension.Lyrics3 = page.doc.ScoreText;  // a verse below an empty one
  page.doc.CursorPos = page.doc.Length() == 0 ? 0 : data[1] % (page.doc.Length() + 1);
  DrawScore(page.layout);
  const bool screenFull = page.layout.walk.PageFull;
  if (screenFull && !page.doc.Extension.PageLimit) __builtin_trap();
  if (!screenFull && (!CaretOnThePage(page.layout.caret) || page.layout.caret.Page < 1)) __builtin_trap();
  page.layout.walk.PageFull = false;
  page.UsePrinter();
  DrawScore(page.layout);
  if (page.layout.walk.PageFull != screenFull) __builtin_trap();
  return 0;
}
