// The outline interpreter and the glyphs drawn with it: clef, accidentals,
// rests and signs, on the screen canvas and on the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "glyphs/AccidentalOutlines.h"
#include "glyphs/ClefOutline.h"
#include "glyphs/Outline.h"
#include "glyphs/RestOutlines.h"
#include "glyphs/SignOutlines.h"
#include "render/GlyphSlots.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

using testing::Matching;
using Strings = std::vector<std::string>;

// A page with outline tables of its own, drawn at the pen.
struct TestPage : testing::TestPage {
  // The DrawOutline tests fill these tables themselves, so the expected coordinates follow from
  // small numbers and not from the shape of a real glyph.
  OutlineTables outline;
};

// Takes surface and pen from the layout, so a call to UsePrinter beforehand decides where the
// strokes are recorded.
void DrawOutline(TestPage& page, int16_t passes, int16_t stepX, int16_t stepY, int16_t arcs, int16_t lines) {
  DrawOutline(SurfaceOf(page.layout), page.layout.pen.PenX, page.layout.pen.PenY, page.outline, passes, stepX,
              stepY, arcs, lines);
}

void PutPen(TestPage& page, float x, float y) {
  page.layout.pen.PenX = x;
  page.layout.pen.PenY = y;
}

// One arc record (2, 10, 1, 1.25, 90, 180) and one line record
// (0, 10, 3, 12): with the pen at (1000, 2400) the arc is centred at
// (1120, 1800) and the line runs from (1000, 1800) to (1180, 1680).
void PutTestOutline(TestPage& page) {
  // A record is x, y, radius, aspect, start and end in degrees. One outline unit is 60 twips, with
  // y counted upwards: 1000 + 2 * 60 = 1120, 2400 - 10 * 60 = 1800, and radius 1 becomes 60.
  page.outline.OutlineArcs = {2, 10, 1, 1.25, 90, 180};
  page.outline.OutlineLines = {0, 10, 3, 12};
  PutPen(page, 1000, 2400);
}

// Three passes are asked for but the screen gets one. In the recorded text the angles are in
// radians, 90 * 3.14 / 180 = 1.57, and the last two numbers are stroke width and colour.
TEST(DrawOutline, DrawsOnceOnTheScreenArcsFirstInNoteWidth) {
  TestPage page;
  PutTestOutline(page);
  DrawOutline(page, 3, 1, 1, 1, 1);
  EXPECT_EQ(page.Lines(), (Strings{"arc 1120 1800 60 1.57 3.14 1.25 2 0",
                                   "line 1000 1800 1180 1680 2 0"}));
  // Drawing must not move the pen; the callers advance it themselves.
  EXPECT_EQ(page.layout.pen.PenX, 1000);
  EXPECT_EQ(page.layout.pen.PenY, 2400);
}

// A step of 1 shifts a pass by 15 twips, right for stepX and up for stepY. With steps 0 and 1 the
// third pass keeps x = 1120 and has y = 1800 - 2 * 15 = 1770. Arcs and lines alternate by pass, so
// a pass is finished before the next begins.
TEST(DrawOutline, RepeatsEachPassShiftedOnThePrinterInThinWidth) {
  struct Case {
    int16_t passes, stepX, stepY;
    Strings expected;
  };
  const Case cases[] = {
      {2, 1, 1,
       {"arc 1120 1800 60 1.57 3.14 1.25 5 0", "line 1000 1800 1180 1680 5 0",
        "arc 1135 1785 60 1.57 3.14 1.25 5 0", "line 1015 1785 1195 1665 5 0"}},
      {3, 0, 1,
       {"arc 1120 1800 60 1.57 3.14 1.25 5 0", "line 1000 1800 1180 1680 5 0",
        "arc 1120 1785 60 1.57 3.14 1.25 5 0", "line 1000 1785 1180 1665 5 0",
        "arc 1120 1770 60 1.57 3.14 1.25 5 0", "line 1000 1770 1180 1650 5 0"}},
  };
  for (const Case& c : cases) {
    TestPage page;
    page.UsePrinter();
    PutTestOutline(page);
    DrawOutline(page, c.passes, c.stepX, c.stepY, 1, 1);
    EXPECT_EQ(page.Lines(), c.expected) << c.passes << " passes";
    // The printer's strokes must not show up on the screen as well.
    EXPECT_TRUE(page.screen.calls.empty());
    EXPECT_EQ(page.layout.pen.PenX, 1000);
    EXPECT_EQ(page.layout.pen.PenY, 2400);
  }
}

TEST(DrawOutline, CountZeroLeavesThatTableUnread) {
  TestPage page;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // If the arcs were read in spite of the zero count, the NaNs would appear in the recorded calls.
  page.outline.OutlineArcs = {nan, nan, nan, nan, nan, nan};
  page.outline.OutlineLines = {0, 10, 3, 12};
  PutPen(page, 1000, 2400);
  DrawOutline(page, 1, 0, 1, 0, 1);
  EXPECT_EQ(page.Lines(), (Strings{"line 1000 1800 1180 1680 2 0"}));

  // Without this the line drawn above would still be in the list and the second comparison would
  // fail.
  page.ClearCalls();
  page.outline.OutlineArcs = {2, 10, 1, 1.25, 90, 180};
  page.outline.OutlineLines.clear();
  DrawOutline(page, 1, 0, 1, 1, 0);
  EXPECT_EQ(page.Lines(), (Strings{"arc 1120 1800 60 1.57 3.14 1.25 2 0"}));
}

TEST(DrawOutline, ConvertsDegreesWithTheFactorThreePointFourteen) {
  TestPage page;
  // Three records of six numbers in one table. The angles are what matters, so centre and radius
  // stay simple.
  page.outline.OutlineArcs = {0, 0, 1, 1, 0, 360,    // stops short of a full turn
                                     0, 0, 1, 1, 0, 0,      // equal angles: the whole circle
                                     0, 0, 1, 1, 315, 180}; // through 0 and 90 degrees
  DrawOutline(page, 1, 0, 1, 3, 0);
  const auto& calls = page.screen.calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_DOUBLE_EQ(calls[0].start, 0);
  // 360 * 3.14 / 180 = 6.28, a little less than two pi. Exact equality is wanted, so a change to
  // the true pi fails here.
  EXPECT_DOUBLE_EQ(calls[0].end, 6.28);
  EXPECT_NEAR(2 * std::numbers::pi - calls[0].end, 0.0032, 0.0001);  // about 0.18 degrees open
  EXPECT_EQ(calls[1].start, calls[1].end);
  // The start, 5.495, is greater than the end, 3.14: the angles are handed on as they are, neither
  // swapped nor brought into order.
  EXPECT_DOUBLE_EQ(calls[2].start, 3.14 * 315 / 180);
  EXPECT_DOUBLE_EQ(calls[2].end, 3.14);
}

TEST(PlaceOutline, MovesTheReferenceHeightOntoThePitch) {
  struct Case {
    bool printer;
    int16_t small;
    double x, y, radius;  // where (2, 4) with radius 1 ends up
  };
  // The reference height is 4, so pitch 11 moves a point up by 7. On the printer 2 * 0.9 + 0.3 =
  // 2.1 and 4 * 0.9 + 7 + 0.3 = 10.9. In the small size x is 2 * 0.6 + 1 = 2.2, and the device
  // makes no difference.
  const Case cases[] = {
      {false, 0, 2, 11, 1},       // on the screen only moved
      {true, 0, 2.1, 10.9, 0.9},  // 90 %, 0.3 right and up
      {false, 1, 2.2, 11.1, 0.6}, // small: 60 %, one unit right
      {true, 1, 2.2, 11.1, 0.6},
  };
  for (const Case& c : cases) {
    TestPage page;
    if (c.printer) page.UsePrinter();
    page.outline.OutlineArcs = {2, 4, 1, 1.25, 315, 180};
    // Both line ends lie on the arc's centre, so one expected pair of coordinates serves for all
    // three points.
    page.outline.OutlineLines = {2, 4, 2, 4};
    PlaceOutline(page.outline, page.layout.IsPrinter(), 11, 1, 1, c.small);
    const auto& a = page.outline.OutlineArcs;
    const auto& l = page.outline.OutlineLines;
    SCOPED_TRACE(::testing::Message() << "printer " << c.printer << " small " << c.small);
    EXPECT_NEAR(a[0], c.x, 1e-9);
    EXPECT_NEAR(a[1], c.y, 1e-9);
    EXPECT_NEAR(a[2], c.radius, 1e-9);
    // Aspect and angles describe the shape, so neither moving nor scaling may touch them.
    EXPECT_EQ((std::vector<double>{a[3], a[4], a[5]}), (std::vector<double>{1.25, 315, 180}));
    for (int end = 0; end < 2; ++end) {
      EXPECT_NEAR(l[2 * end], c.x, 1e-9);
      EXPECT_NEAR(l[2 * end + 1], c.y, 1e-9);
    }
  }
}

TEST(DrawClef, DrawsAtTheLeftOfTheSystemAndLeavesThePenForTheKey) {
  // First system, empty key: the key signature leaves the pen where the clef put it.
  TestPage page;
  // The pen starts far from the left edge; that it ends at 960 shows that the clef sets its own x
  // and doesn't draw from where the pen was.
  PutPen(page, 5000, 2400);
  DrawClef(page.layout);
  const Strings lines = page.Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(Matching(lines, "arc").size(), 6u);
  EXPECT_EQ(lines.front(), "arc 948 1860 108 0 3.14 1.5 2 0");
  EXPECT_EQ(lines.back(), "line 930 1980 930 2040 2 0");
  EXPECT_EQ(page.layout.pen.PenX, 960);
  EXPECT_EQ(page.layout.pen.PenY, 2400);

  TestPage printed;
  printed.UsePrinter();
  PutPen(printed, 5000, 2400);
  DrawClef(printed.layout);
  const Strings copies = printed.Lines();
  // Three passes of the ten calls seen on the screen. Call 20 therefore opens the third pass: its
  // x is unchanged at 948 and its y is 1860 - 2 * 15 = 1830.
  ASSERT_EQ(copies.size(), 30u);
  EXPECT_EQ(copies[20], "arc 948 1830 108 0 3.14 1.5 5 0");
  EXPECT_EQ(printed.layout.pen.PenX, 960);
  EXPECT_EQ(printed.layout.pen.PenY, 2400);
}

// The box round every line end and every whole ellipse drawn, in twips right
// of x0 and in outline units above y0.
struct Extent {
  // The limits start the wrong way round, so the first point added sets all four. If nothing was
  // drawn they stay so and no expected box matches.
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
};

// Surface y grows downwards, so heights are y0 - y, divided by 60 to give outline units. Dots,
// recorded as circles, don't count.
Extent ExtentOf(const std::vector<DrawCall>& calls, double x0, double y0) {
  Extent e;
  auto add = [&](double x, double y) {
    e.left = std::min(e.left, x - x0);
    e.right = std::max(e.right, x - x0);
    e.bottom = std::min(e.bottom, (y0 - y) / 60);
    e.top = std::max(e.top, (y0 - y) / 60);
  };
  for (const DrawCall& c : calls) {
    if (c.kind == DrawCall::Kind::Line) {
      add(c.x1, c.y1);
      add(c.x2, c.y2);
    } else if (c.kind == DrawCall::Kind::Arc) {
      // An arc counts with its full ellipse even where just a part is drawn, so the box can be
      // larger than the ink; expected values for glyphs with arcs must allow for that.
      const SemiAxes axes = EllipseAxes(c.radius, c.aspect);
      add(c.x1 - axes.a, c.y1 - axes.b);
      add(c.x1 + axes.a, c.y1 + axes.b);
    }
  }
  return e;
}

// Left and right are measured from the pen after the call, since the accidental first advances one
// slot of 240 twips, 1000 to 1240, and draws there. Heights are measured from the base line: index
// 1 at pitch 11 runs from 11 - 2.5 = 8.5 to 13.2.
TEST(DrawAccidental, EachIndexSpansItsPlaceAroundThePitch) {
  struct Case {
    int16_t index;
    double left, right, below, above;  // twips from the slot; units round p = 11
  };
  const Case cases[] = {
      {1, 0, 180, 2.5, 2.2},  {2, 0, 180, 2.5, 2.2}, {3, 0, 180, 2.5, 2.2},
      {4, 30, 150, 2, 1.7},   {5, 30, 150, 2.5, 2.2}, {6, 48, 144, 2.1, 2.6},
      {7, 0, 144, 2.1, 2.8},  {8, 48, 144, 2.1, 2.6},
  };
  for (const Case& c : cases) {
    TestPage page;
    PutPen(page, 1000, 2400);
    DrawAccidental(page.layout, c.index, 11, 0);
    const Extent e = ExtentOf(page.screen.calls, page.layout.pen.PenX, 2400);
    SCOPED_TRACE(::testing::Message() << "accidental " << c.index);
    EXPECT_EQ(page.layout.pen.PenX, 1240);
    EXPECT_NEAR(e.left, c.left, 0.01);
    EXPECT_NEAR(e.right, c.right, 0.01);
    EXPECT_NEAR(e.bottom, 11 - c.below, 0.001);
    EXPECT_NEAR(e.top, 11 + c.above, 0.001);
    for (const DrawCall& call : page.screen.calls) EXPECT_EQ(call.width, 2);
  }
}

TEST(DrawAccidental, SmallAndPrintedSharps) {
  TestPage page;
  // The small size is 60 % and one unit to the right: the width of 180 becomes 108, from 60 to
  // 168, and the height of 4.7 units becomes 2.82, from 9.6 to 12.42.
  DrawAccidental(page.layout, 3, 11, 1);
  Extent e = ExtentOf(page.screen.calls, page.layout.pen.PenX, page.layout.pen.PenY);
  EXPECT_NEAR(e.left, 60, 0.01);
  EXPECT_NEAR(e.right, 168, 0.01);
  EXPECT_NEAR(e.bottom, 9.6, 0.001);
  EXPECT_NEAR(e.top, 12.42, 0.001);

  TestPage printed;
  printed.UsePrinter();
  DrawAccidental(printed.layout, 3, 11, 0);
  const auto& calls = printed.printer.calls;
  ASSERT_EQ(calls.size(), 12u);  // three copies of four strokes
  // Calls 0, 4 and 8 are the same stroke in the three copies, each 15 twips above the one before.
  EXPECT_FLOAT_EQ(calls[4].y1, calls[0].y1 - 15);
  EXPECT_FLOAT_EQ(calls[8].y1, calls[0].y1 - 30);
  // Measures the first copy alone. At 90 % and 0.3 units to the right it spans 0.3 * 60 = 18 to 18
  // + 162 = 180.
  e = ExtentOf({calls.begin(), calls.begin() + 4}, printed.layout.pen.PenX, printed.layout.pen.PenY);
  EXPECT_NEAR(e.left, 18, 0.01);
  EXPECT_NEAR(e.right, 180, 0.01);

  TestPage small;
  small.UsePrinter();
  DrawAccidental(small.layout, 3, 11, 1);
  EXPECT_EQ(small.printer.calls.size(), 8u);  // small ones twice
}

// A pitch of -1 stands for no note. The sharp is then placed as for pitch 11: its lower bar starts
// at 11 - 1.5 = 9.5 units, 2400 - 9.5 * 60 = 1830.
TEST(DrawAccidental, WithoutANoteRedOnTheMiddleLineOnTheScreenOnly) {
  TestPage page;
  DrawAccidental(page.layout, 3, -1, 0);
  const Strings lines = page.Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) EXPECT_EQ(line.substr(line.size() - 6), " 2 250");
  // The lower bar starts at 2.5, 1.5 below the reference height.
  EXPECT_EQ(lines[1], "line 960 1830 1140 1770 2 250");
  // The colour must be set back, or whatever is drawn next on the screen would be red too.
  EXPECT_EQ(page.screen.ForeColor, Black);

  TestPage printed;
  printed.UsePrinter();
  DrawAccidental(printed.layout, 3, -1, 0);
  for (const std::string& line : printed.Lines()) EXPECT_EQ(line.substr(line.size() - 2), " 0");
  EXPECT_EQ(printed.screen.ForeColor, Black);
}

TEST(DrawAccidental, UnknownIndexOnlyAdvances) {
  // The two values next to the valid range of 1 to 8.
  for (int16_t index : {0, 9}) {
    TestPage page;
    // Red is set beforehand so that black afterwards proves the colour is reset even when no glyph
    // is drawn.
    page.screen.ForeColor = ScreenRed;
    PutPen(page, 1000, 2400);
    DrawAccidental(page.layout, index, -1, 0);
    EXPECT_TRUE(page.screen.calls.empty());
    EXPECT_EQ(page.layout.pen.PenX, 1240);
    EXPECT_EQ(page.screen.ForeColor, Black);
  }
}

TEST(DrawRest, DrawsTheGlyphOfItsDurationInTheNextSlot) {
  struct Case {
    char16_t duration;
    std::size_t arcs, lines;
    // The y of a bar is 2400 less its height, so 2400 - 738 = 1662. The angles use 3.14 for pi:
    // 120 degrees give 2.0933, 135 give 2.355 and 270 give 4.71.
    std::string first;  // the first call, pen at (1240, 2400) after the advance
  };
  const Case cases[] = {
      {u'1', 0, 2, "line 1240 1662 1390 1662 2 0"},  // 738 above the base line
      {u'2', 0, 2, "line 1240 1734 1390 1734 2 0"},  // 666 above
      {u'4', 2, 2, "arc 1270 1620 120 4.71 1.57 0.5 2 0"},
      {u'8', 1, 1, "arc 1330 1680 60 2.0933 4.71 1 2 0"},
      {u'7', 2, 1, "arc 1300 1710 60 2.355 4.71 1 2 0"},
      {u'5', 3, 1, "arc 1270 1740 60 2.355 4.71 1 2 0"},
      {u'0', 4, 1, "arc 1240 1770 60 2.4422 4.71 1 2 0"},
      {u'6', 4, 1, "arc 1240 1770 60 2.4422 4.71 1 2 0"},  // the sixty-fourth: four hooks too
      {u'S', 0, 0, ""},
      {u'\0', 0, 0, ""},
  };
  for (const Case& c : cases) {
    TestPage page;
    PutPen(page, 1000, 2400);
    DrawRest(page.layout, c.duration);
    const Strings lines = page.Lines();
    SCOPED_TRACE(::testing::Message() << "rest " << static_cast<char>(c.duration));
    // The slot is used up also for the durations that draw nothing, 'S' and the null character.
    EXPECT_EQ(page.layout.pen.PenX, 1240);
    EXPECT_EQ(Matching(lines, "arc").size(), c.arcs);
    EXPECT_EQ(Matching(lines, "line").size(), c.lines);
    // The empty case is asked first because front() of an empty list is undefined.
    EXPECT_EQ(lines.empty() ? "" : lines.front(), c.first);
  }
}

TEST(DrawRest, PrinterPassesOfBarAndHookedRests) {
  TestPage page;
  page.UsePrinter();
  PutPen(page, 1000, 2400);
  // The bar has two edges 12 twips apart, drawn in three passes: 1734, 1719 and 1704 for the
  // upper-left start of each. The eighth rest below gets two passes, shifted both right and up.
  DrawRest(page.layout, u'2');
  EXPECT_EQ(Matching(page.Lines(), "line"),
            (Strings{"line 1240 1734 1390 1734 5 0", "line 1240 1722 1390 1722 5 0",
                     "line 1240 1719 1390 1719 5 0", "line 1240 1707 1390 1707 5 0",
                     "line 1240 1704 1390 1704 5 0", "line 1240 1692 1390 1692 5 0"}));
  page.ClearCalls();
  // Continues from the pen the first rest left at 1240: the next slot begins at 1480, and the
  // arc's centre lies 90 twips into it, at 1570.
  DrawRest(page.layout, u'8');
  EXPECT_EQ(page.Lines(), (Strings{"arc 1570 1680 60 2.0933 4.71 1 5 0", "line 1480 1830 1630 1680 5 0",
                                   "arc 1585 1665 60 2.0933 4.71 1 5 0", "line 1495 1815 1645 1665 5 0"}));
  EXPECT_EQ(page.layout.pen.PenX, 1480);
  EXPECT_EQ(page.layout.pen.PenY, 2400);
}

TEST(DrawSign, OutlineThenDotsAtThePen) {
  struct Case {
    int16_t index;
    std::size_t arcs, lines;
    Strings dots;
  };
  const Case cases[] = {
      {1, 2, 2, {"circle 976 1272 6 2 0 -", "circle 1144 1302 6 2 0 -"}},
      {2, 1, 2,
       {"circle 1030 1200 6 2 0 -", "circle 1150 1200 6 2 0 -", "circle 1030 1380 6 2 0 -",
        "circle 1150 1380 6 2 0 -"}},
      {3, 2, 0,
       {"circle 1060 1170 6 2 0 -", "circle 1060 1470 6 2 0 -", "circle 970 1320 6 2 0 -",
        "circle 1150 1320 6 2 0 -"}},
  };
  for (const Case& c : cases) {
    TestPage page;
    PutPen(page, 1000, 2400);
    DrawSign(page.layout, c.index);
    const Strings lines = page.Lines();
    SCOPED_TRACE(::testing::Message() << "sign " << c.index);
    EXPECT_EQ(Matching(lines, "arc").size(), c.arcs);
    EXPECT_EQ(Matching(lines, "line").size(), c.lines);
    // Fixes the total, so no call of another kind slips in, and makes sure the list is long enough
    // for the iterator arithmetic that follows.
    ASSERT_EQ(lines.size(), c.arcs + c.lines + c.dots.size());
    EXPECT_EQ(Strings(lines.end() - static_cast<long>(c.dots.size()), lines.end()), c.dots);
    // Unlike a rest or an accidental, a sign takes no slot of its own: the pen stays.
    EXPECT_EQ(page.layout.pen.PenX, 1000);
  }
}

TEST(DrawSign, CircleSignIsOneWholeCircle) {
  TestPage page;
  PutPen(page, 1000, 2400);
  DrawSign(page.layout, 2);
  // Equal start and end angles mean a full circle. The centre is 1.5 units right and 18.4 up: 2400
  // - 18.4 * 60 = 1296.
  EXPECT_EQ(page.Lines().front(), "arc 1090 1296 60 0 0 1 2 0");
}

TEST(DrawSign, OnThePrinterTheOutlineIsDoubledButTheDotsAreSingle) {
  TestPage page;
  page.UsePrinter();
  PutPen(page, 1000, 2400);
  DrawSign(page.layout, 2);
  const Strings lines = page.Lines();
  EXPECT_EQ(Matching(lines, "arc"), (Strings{"arc 1090 1296 60 0 0 1 5 0", "arc 1090 1281 60 0 0 1 5 0"}));
  // Two lines in each of two passes, whereas the four dots are drawn once, in the printer's width
  // of 5 and at the same places as on the screen.
  EXPECT_EQ(Matching(lines, "line").size(), 4u);
  const Strings dots = Matching(lines, "circle");
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_EQ(dots.front(), "circle 1030 1200 6 5 0 -");
  EXPECT_EQ(page.layout.pen.PenY, 2400);
}

TEST(DrawSign, UnknownIndexDrawsNothing) {
  // Signs are numbered 1 to 3; these are the values on either side.
  for (int16_t index : {0, 4}) {
    TestPage page;
    PutPen(page, 1000, 2400);
    DrawSign(page.layout, index);
    EXPECT_TRUE(page.screen.calls.empty());
    EXPECT_EQ(page.layout.pen.PenX, 1000);
  }
}

// Old values stay in a table the glyph doesn't use, so whoever draws must pass a count of zero for
// it, or strokes of an earlier glyph would appear.
TEST(GlyphTables, AGlyphWithoutArcsOrLinesLeavesThatTableAsItWas) {
  OutlineTables tables;
  tables.OutlineArcs = {7, 7, 7, 7, 7, 7};
  tables.OutlineLines = {7, 7, 7, 7};
  // The arrays count from 0 and the drawing functions from 1: element 2 is accidental 3, the sharp
  // of four lines.
  StoreOutline(tables, glyphs::Accidentals[2]);  // lines only
  EXPECT_EQ((std::vector<double>(tables.OutlineArcs.data(), tables.OutlineArcs.data() + 6)),
            (std::vector<double>{7, 7, 7, 7, 7, 7}));
  // Filled again because the sharp has just overwritten the lines.
  tables.OutlineLines = {7, 7, 7, 7};
  StoreOutline(tables, glyphs::Signs[2].outline);  // arcs only
  EXPECT_EQ(tables.OutlineLines.size(), 4u);
  EXPECT_EQ(tables.OutlineLines[0], 7);
}

TEST(GlyphTables, EveryGlyphFitsTheRoomOfTheTables) {
  // Glyphs added to the three arrays are picked up by the loops; one kept outside them, like the
  // clef, has to be put into this list by hand.
  std::vector<GlyphOutline> all{glyphs::Clef};
  for (const GlyphOutline& g : glyphs::Accidentals) all.push_back(g);
  for (const glyphs::RestGlyph& r : glyphs::Rests) all.push_back(r.outline);
  for (const glyphs::SignGlyph& s : glyphs::Signs) all.push_back(s.outline);
  for (const GlyphOutline& g : all) {
    EXPECT_LE(g.arcs.size(), MaxOutlineArcs);
    EXPECT_LE(g.lines.size(), MaxOutlineLines);
  }
}

}  // namespace
}  // namespace ulvo
