// The caret: which of its six lines it takes from the characters around the
// cursor, the two rules that move it across a system break, and that drawing
// it twice leaves the canvas as it was.
#include <gtest/gtest.h>

#include "render/Caret.h"
#include "support/TestPage.h"

namespace ulvo::testing {
namespace {

struct CaretCase {
  const char16_t* text;
  int cursor;
  float x, y;           // caret before the call
  std::string line;     // the one line drawn
  float afterX, afterY; // caret after the call
};

class CaretRows : public ::testing::TestWithParam<CaretCase> {};

TEST_P(CaretRows, DrawsOneRedNotXorLineAndPairsUp) {
  const CaretCase& c = GetParam();
  TestPage t;
  t.Set(c.text, c.cursor);
  t.layout.caret = {c.x, c.y};
  DrawCaret(t.layout);
  EXPECT_EQ(t.Lines(), std::vector<std::string>{c.line});
  EXPECT_EQ(t.layout.caret.CaretX, c.afterX);
  EXPECT_EQ(t.layout.caret.CaretY, c.afterY);
  EXPECT_EQ(t.screen.DrawMode, DrawModeCopy);
  EXPECT_EQ(t.screen.ForeColor, Black);

  // The second call with nothing changed draws the same line: in not-xor
  // mode that erases it, also where the first call moved the caret.
  DrawCaret(t.layout);
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{c.line, c.line}));
  EXPECT_EQ(t.platform.followedCarets, (std::vector<float>{c.afterY, c.afterY}));
}

// With an empty key signature a system's signature block ends at x 1200.
INSTANTIATE_TEST_SUITE_P(
    Layout, CaretRows,
    ::testing::Values(
        // After "]" or a closing quote: the short caret in the bracket area.
        CaretCase{u"4S]", 3, 1440, 2400, "line 1620 1080 1620 1440 1 250 notxor", 1440, 2400},
        CaretCase{u"[a\"4S", 3, 1200, 2400, "line 1380 1080 1380 1440 1 250 notxor", 1200, 2400},
        // Before ")" or "3".
        CaretCase{u"4S)", 2, 1440, 2400, "line 1566 1080 1566 2400 1 250 notxor", 1440, 2400},
        CaretCase{u"4S34L", 2, 1440, 2400, "line 1566 1080 1566 2400 1 250 notxor", 1440, 2400},
        // After ")" (not before "(") or before a beam break.
        CaretCase{u"4S)4L", 3, 1440, 2400, "line 1602 1080 1602 2400 1 250 notxor", 1440, 2400},
        CaretCase{u"8S'8L", 2, 1440, 2400, "line 1602 1080 1602 2400 1 250 notxor", 1440, 2400},
        // Before "(" or after a beam break.
        CaretCase{u"4S(4L", 2, 1440, 2400, "line 1638 1080 1638 2400 1 250 notxor", 1440, 2400},
        CaretCase{u"8S'8L", 3, 1440, 2400, "line 1638 1080 1638 2400 1 250 notxor", 1440, 2400},
        // After "(".
        CaretCase{u"4S(4L", 3, 1440, 2400, "line 1674 1080 1674 2400 1 250 notxor", 1440, 2400},
        // Between ")" and "(" none of the special rows applies.
        CaretCase{u"4S)(4L", 3, 1440, 2400, "line 1620 1080 1620 2400 1 250 notxor", 1440, 2400},
        CaretCase{u"4S4L", 2, 1440, 2400, "line 1620 1080 1620 2400 1 250 notxor", 1440, 2400},
        // At the cursor 0 and 1 there is no next token to look at.
        CaretCase{u"(4S", 0, 1200, 2400, "line 1380 1080 1380 2400 1 250 notxor", 1200, 2400},
        // A "(" at the margin: the caret after it goes to the next system.
        CaretCase{u"4S(4L", 3, 10800, 2400, "line 1434 2280 1434 3600 1 250 notxor", 1200, 3600},
        // At a system's start before a "(": shown at the end of the one before.
        CaretCase{u"4S4L(4d", 4, 1200, 3600, "line 10998 1080 10998 2400 1 250 notxor", 10800, 2400},
        CaretCase{u"8S8L'8d", 4, 1200, 3600, "line 10962 1080 10962 2400 1 250 notxor", 10800, 2400},
        // The first system has no system above: a bracket text typed at its
        // start keeps the caret there.
        CaretCase{u"[ab\"4S", 2, 1200, 2400, "line 1380 1080 1380 2400 1 250 notxor", 1200, 2400}));

TEST(Caret, StartOfSystemFollowsTheKeySignature) {
  TestPage t;
  t.SetKey({u"#f", u"Bt", u"#d"});  // the block ends at 1200 + 3 * 240
  t.Set(u"4S4L(4d", 4);
  t.layout.caret = {1920, 3600};
  DrawCaret(t.layout);
  EXPECT_EQ(t.Lines(), std::vector<std::string>{"line 10998 1080 10998 2400 1 250 notxor"});
  t.layout.caret = {1921, 3600};
  t.ClearCalls();
  DrawCaret(t.layout);
  EXPECT_EQ(t.Lines(), std::vector<std::string>{"line 2119 2280 2119 3600 1 250 notxor"});
}

TEST(Caret, NothingWhilePrinting) {
  TestPage t;
  t.Set(u"4S", 2);
  t.UsePrinter();
  DrawCaret(t.layout);
  EXPECT_TRUE(t.printer.calls.empty());
  EXPECT_TRUE(t.screen.calls.empty());
  EXPECT_TRUE(t.platform.followedCarets.empty());
}

}  // namespace
}  // namespace ulvo::testing
