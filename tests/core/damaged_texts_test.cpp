// Texts that only a hand-edited or damaged file can hold: every one lays out
// on the screen and on the printer without fault, the page-full flag tells
// whether it overflowed, and the caret stays where a caret can be.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "walk/DrawScore.h"
#include "render/PageGeometry.h"
#include "score/Document.h"
#include "support/TestPage.h"

namespace ulvo::testing {
namespace {

// piece repeated up to exactly n characters (the last copy cut short).
std::u16string Run(std::u16string_view piece, int n = MaxScoreLength) {
  std::u16string text;
  while (static_cast<int>(text.size()) < n) text += piece;
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::u16string Notes(std::u16string_view note, int count) { return Run(note, static_cast<int>(note.size()) * count); }

struct DamagedText {
  const char* what;
  std::u16string text;
  bool overflows;
  int keyEntries = 0;
};

std::vector<DamagedText> Cases() {
  return {
      {"pitch letter at position 1", u"S4L8T8d", false},
      {"rest sign at position 1", u"?4S", false},
      {"beamed letter at position 1", u"d8r8m", false},
      {"digit before a bar", u"4/4S8!8", false},
      {"digits alone", u"12487560", false},
      {"bracket without its quote", u"4S[1. ev4L4T]/", false},
      {"quote without its bracket", u"4S\"4L]\"", false},
      {"bracket closed twice", u"[a\"4S]]4L", false},
      {"group marks alone", u")3(((4S", false},
      {"accidental at the end", u"4S#", false},
      {"characters of no alphabet", std::u16string(u"a\u00E9\u015F\u4E2D\uFFFF\t\r\n 4S") + char16_t{0xD800} + char16_t{0} + u"x",
       false},
      {"seven flagged notes", u"8S8L8T8d8r8m8f", false},
      {"a flagged run of every value", Notes(u"8S7L5T6d0r", 40), false},
      {"a slur of three hundred notes", u"(" + Notes(u"4S", 300) + u")", false},
      {"a triplet over three hundred beamed notes", u"(" + Notes(u"8S", 300) + u"3", false},
      {"a slur of three hundred notes past the page", Notes(u"4S", 480) + u"(" + Notes(u"4L", 300) + u")", true},
      {"a bracket over the whole page", u"[1.\"" + Notes(u"4S", 400) + u"]", false},
      {"a full page", Notes(u"4S", 480), false},
      {"one note more than the page holds", Notes(u"4S", 481), true},
      {"one note more with seven key entries", Notes(u"4S", 12 * 33 + 1), true, 7},
      {"a slur opened at the margin of the last system", Notes(u"4S", 480) + u"(())'", true},
      {"all (", Run(u"("), false},
      {"all )", Run(u")"), false},
      {"all 3", Run(u"3"), false},
      {"all [", Run(u"["), false},
      {"all ]", Run(u"]"), false},
      {"all quotes", Run(u"\""), false},
      {"all beam breaks", Run(u"'"), false},
      {"all digits", Run(u"4"), false},
      {"all grace digits", Run(u"0"), false},
      {"all 8S", Run(u"8S"), true},
      {"all 4S", Run(u"4S"), true},
      {"all pitch letters", Run(u"S"), true},
      {"all rest signs", Run(u"?"), true},
      {"all dots", Run(u"."), true},
      {"all accidentals", Run(u"#"), true},
      {"all bars", Run(u"/"), true},
      {"all blank slots", Run(u"@"), true},
      {"all pending signs", Run(u"\\"), true},
      {"all signs", Run(u"\u00AB"), true},
      {"all letters of no alphabet", Run(u"a"), false},
      {"all (8S)", Run(u"(8S)"), true},
      {"a full page and a bracket whose quote is missing", Notes(u"4S", 480) + u"[S", false},
      {"an open bracket before a long run", u"[" + Run(u"4S", MaxScoreLength - 1), false},
  };
}

void SetKey(TestPage& t, int entries) {
  std::vector<std::u16string> key;
  for (int e = 0; e < entries; ++e) key.push_back(u"Bt");
  t.SetKey(key);
}

// Where a caret can be: on one of the page's systems, right of the clef,
// and within the margin unless the walk ran past the page.
void ExpectCaretOnThePage(const TestPage& t, bool pageFull, const std::string& what) {
  const Caret& c = t.layout.caret;
  EXPECT_TRUE(std::isfinite(c.CaretX) && std::isfinite(c.CaretY)) << what;
  EXPECT_GE(c.CaretY, page::FirstSystemY) << what;
  EXPECT_LE(c.CaretY, page::LastSystemY) << what;
  EXPECT_GE(c.CaretX, page::SystemStartX) << what;
  if (!pageFull) {
    EXPECT_LE(c.CaretX, page::BreakX) << what;
  }
}

TEST(DamagedTexts, LayOutOnTheScreenAndThePrinter) {
  for (const DamagedText& d : Cases()) {
    for (const bool cursorAtEnd : {false, true}) {
      const std::string what = std::string(d.what) + (cursorAtEnd ? ", cursor at the end" : ", cursor in the middle");
      TestPage t;
      SetKey(t, d.keyEntries);
      const int length = static_cast<int>(d.text.size());
      t.Set(d.text, cursorAtEnd ? length : length / 2);
      DrawScore(t.layout);
      EXPECT_EQ(t.layout.walk.PageFull, d.overflows) << what;
      ExpectCaretOnThePage(t, d.overflows, what);
      EXPECT_TRUE(t.platform.messages.empty()) << what;

      // The printer: the same walk, with a message for every advance past the page.
      t.layout.walk.PageFull = false;
      t.UsePrinter();
      DrawScore(t.layout);
      EXPECT_EQ(t.layout.walk.PageFull, d.overflows) << what;
      EXPECT_EQ(t.platform.messages.empty(), !d.overflows) << what;
      ExpectCaretOnThePage(t, d.overflows, what);
    }
  }
}

}  // namespace
}  // namespace ulvo::testing
