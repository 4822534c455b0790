// Notes, ledger lines, bar lines, duration dots and the sign box, each drawn
// from the pen at the time-signature slot (1200, 2400) of an empty key.
#include <gtest/gtest.h>

#include "render/Notes.h"
#include "render/SmallSymbols.h"
#include "support/TestPage.h"

namespace ulvo::testing {
namespace {

// The head stands at y 2400 - 60p: pitch 10 gives 1800 and pitch 11 gives 1740, the middle line.
// The expected stem is 1 for up, -1 for down and 0 where no direction is recorded, as for whole
// and grace notes.
struct NoteCase {
  int16_t p;
  char16_t d;
  std::vector<std::string> lines;
  int16_t stem;
};

class Notes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(Notes, HeadStemAndStemDirection) {
  const NoteCase& c = GetParam();
  TestPage t;
  t.Set(u"4S4L");
  // One stem entry for each of the four characters of the text. DrawNote is told it stands at
  // index 2, the digit of the second note, and Stem(2) reads the direction back from there.
  t.layout.walk.ResetStems(4);
  t.layout.pen = {1200, 2400};
  DrawNote(t.layout, c.p, c.d, 2);
  EXPECT_EQ(t.Lines(), c.lines);
  EXPECT_EQ(t.layout.walk.Stem(2), c.stem);
  EXPECT_EQ(t.layout.pen.PenX, 1440);
}

// A normal stem is 420 long, so pitch 10 runs from 1800 up to 1380 and pitch 11 from 1740 down to
// 2160. Grace notes halve both the head radius and the stem, to 30 and 210, and leave the recorded
// direction at 0.
INSTANTIATE_TEST_SUITE_P(
    Layout, Notes,
    ::testing::Values(
        // Up to the second space the stem goes up on the right...
        NoteCase{10, u'4', {"circle 1500 1800 60 2 0 0", "line 1560 1800 1560 1380 2 0"}, 1},
        // ...from the middle line on it goes down on the left.
        NoteCase{11, u'4', {"circle 1500 1740 60 2 0 0", "line 1440 1740 1440 2160 2 0"}, -1},
        NoteCase{9, u'2', {"circle 1500 1860 60 2 0 -", "line 1560 1860 1560 1440 2 0"}, 1},
        NoteCase{9, u'1', {"circle 1500 1860 60 2 0 -"}, 0},
        // Grace notes: small head, stem down on and below the middle line.
        NoteCase{11, u'0',
                 {"circle 1500 1740 30 2 0 0", "line 1470 1740 1470 1950 1 0", "line 1440 1845 1560 1920 1 0",
                  "arc 1620 1740 150 0.5236 2.0944 1 1 0", "line 1470 1950 1530 1845 2 0"},
                 0},
        NoteCase{12, u'0',
                 {"circle 1500 1680 30 2 0 0", "line 1530 1680 1530 1470 1 0", "line 1470 1575 1620 1500 1 0",
                  "arc 1620 1710 150 3.6652 5.236 1 1 0", "line 1530 1470 1590 1575 2 0"},
                 0}));

TEST(NoteHead, LedgerLinesOutsideTheStaff) {
  // The staff covers the odd pitches 7 to 15, y 1980 to 1500, and ledger lines go on from there at
  // every odd pitch. Pitch 4 at 2160 hangs below the line at 2100, while 6 and 16 touch the staff
  // and need none.
  const std::vector<std::pair<int16_t, std::vector<float>>> cases = {
      {1, {2100, 2220, 2340}}, {4, {2100}}, {5, {2100}}, {6, {}},
      {16, {}}, {17, {1380}}, {18, {1380}}, {23, {1380, 1260, 1140, 1020}}};
  for (const auto& [p, ys] : cases) {
    TestPage t;
    t.layout.pen = {1440, 2400};
    DrawNoteHead(t.layout, p, 2400 - 60.0f * p, u'4');
    std::vector<std::string> expected;
    for (float y : ys) expected.push_back("line 1410 " + TraceNumber(y) + " 1590 " + TraceNumber(y) + " 2 0");
    EXPECT_EQ(Matching(t.Lines(), "line"), expected) << "pitch " << p;
  }
}

struct BarCase {
  int16_t k;
  std::vector<std::string> lines;
};

class BarLines : public ::testing::TestWithParam<BarCase> {};

// The pen moves on by 240 for every k, also for 0 and 6, which draw nothing.
TEST_P(BarLines, DrawnInTheNextSlot) {
  TestPage t;
  t.layout.pen = {1200, 2400};
  DrawBarLine(t.layout, GetParam().k);
  EXPECT_EQ(t.Lines(), GetParam().lines);
  EXPECT_EQ(t.layout.pen.PenX, 1440);
}

// Kinds 3 and 4 mirror each other: the thick stroke is on the outside and the two dots on the
// inside, 60 above and below the middle line at 1740.
INSTANTIATE_TEST_SUITE_P(
    Layout, BarLines,
    ::testing::Values(
        BarCase{1, {"line 1500 1500 1500 1980 1 0"}},
        BarCase{2, {"line 1440 1500 1440 1980 1 0", "line 1500 1500 1500 1980 1 0"}},
        BarCase{3,
                {"line 1440 1500 1440 1980 4 0", "line 1500 1500 1500 1980 1 0", "circle 1560 1800 15 1 0 0",
                 "circle 1560 1680 15 1 0 0"}},
        BarCase{4,
                {"circle 1380 1800 15 1 0 0", "circle 1380 1680 15 1 0 0", "line 1440 1500 1440 1980 1 0",
                 "line 1500 1500 1500 1980 4 0"}},
        BarCase{5, {"line 1440 1500 1440 1980 1 0", "line 1500 1500 1500 1980 4 0"}},
        BarCase{0, {}}, BarCase{6, {}}));

TEST(BarLines, PrinterWidths) {
  TestPage t;
  t.UsePrinter();
  t.layout.pen = {1200, 2400};
  DrawBarLine(t.layout, 5);
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{"line 1440 1500 1440 1980 5 0", "line 1500 1500 1500 1980 16 0"}));
}

// Pitch 7 lies at 2400 - 420 = 1980, and the dot is set 30 below that, at 2010. Its centre is one
// slot right of the starting pen, where the pen then ends.
TEST(Dot, DrawsThenTakesItsSlot) {
  TestPage t;
  t.layout.pen = {1440, 2400};
  DrawDot(t.layout, 7);
  EXPECT_EQ(t.Lines(), std::vector<std::string>{"circle 1680 2010 15 2 0 0"});
  EXPECT_EQ(t.layout.pen.PenX, 1680);
}

TEST(SignBox, OutlineOnTheScreenOnly) {
  TestPage t;
  t.layout.pen = {1440, 2400};
  t.screen.FillStyle = 0;
  DrawSignBox(t.layout, ScreenRed);
  EXPECT_EQ(t.Lines(), std::vector<std::string>{"box 1440 1140 1560 1440 1 250"});
  t.UsePrinter();
  DrawSignBox(t.layout, ScreenRed);
  EXPECT_TRUE(t.printer.calls.empty());
}

}  // namespace
}  // namespace ulvo::testing
