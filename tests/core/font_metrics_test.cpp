// Text metrics of DejaVu Sans from the generated table: the widths text
// shaping gives (kerning, ligatures, invisible characters), for every
// character a score can hold.
#include <gtest/gtest.h>

#include <string>

#include "document/Codepage.h"
#include "render/FontMetrics.h"

namespace ulvo {
namespace {

// Widths in font units (2048 to the em) as Qt's shaping of the font file lays
// the texts out, unhinted.
TEST(FontMetrics, WidthsAreThoseOfShapedText) {
  struct Case {
    std::u16string text;
    int units;
  };
  const Case cases[] = {
      {u"", 0},
      {u" 4", 1954},                 // a number as text output writes it
      {u"AV", 2671},                 // kerned: 1401 + 1401 - 131
      {u"Ta", 2167},
      {u"ff", 1411},                 // one ligature glyph, narrower than two f
      {u"ffi", 1980},
      {u"Aff", 2812},                // no kerning between A and the ligature
      {u"A\u00ADV", 2671},           // the soft hyphen is invisible; A and V still kern
      {u"Şarkı güfte İĞÜÖÇ", 18532},
      {u"\u4E00", 1229},             // a character the table does not hold: the missing glyph
  };
  for (const Case& c : cases) {
    for (float size : {8.0f, 11.0f}) {
      const float expected = static_cast<float>(c.units) * size * 20 / 2048;
      EXPECT_NEAR(font::TextWidth(c.text, size), expected, 1e-3f * (1 + expected))
          << std::string(c.text.begin(), c.text.end()) << " at " << size;
    }
  }
  const font::TextExtent e = font::MeasureText(u" 4", 9);
  EXPECT_NEAR(e.ascent, 180.0f * 1901 / 2048, 1e-3f);
  EXPECT_NEAR(e.descent, 180.0f * 483 / 2048, 1e-3f);
  EXPECT_FLOAT_EQ(e.width, font::TextWidth(u" 4", 9));
}

TEST(FontMetrics, EveryPrintableCharacterOfTheCodePageHasItsOwnAdvance) {
  const int missing = font::AdvanceUnits(u'\u4E00');
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const char b = static_cast<char>(byte);
    const auto decoded = DecodeWindows1254(std::string_view(&b, 1));
    if (!decoded || byte == 0x7F || (*decoded)[0] < 0x20 || ((*decoded)[0] >= 0x80 && (*decoded)[0] < 0xA0)) continue;
    const char16_t c = (*decoded)[0];
    if (c == u'\u00AD') continue;  // invisible: no advance at all
    EXPECT_NE(font::AdvanceUnits(c), missing) << "byte " << byte;
    EXPECT_GT(font::AdvanceUnits(c), 0) << "byte " << byte;
  }
}

}  // namespace
}  // namespace ulvo
