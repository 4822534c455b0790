// Slurs, ties and triplet arcs drawn by the arc pass after the layout walk.
// With an empty key signature a "(" at the start of the text stands at
// x 1200 of the system at y 2400; an arc point (u, v) lies at
// (1500 + 60u, 2400 - 60v).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arcs/ArcPass.h"
#include "render/PageGeometry.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

using testing::TestPage;

const double Sqrt3 = std::sqrt(3.0);

void Draw(TestPage& page, const std::u16string& text) {
  page.Set(text);
  DrawScore(page.layout);
}

// The two strokes of every slur: black arcs in the slur width right of the
// signatures, wider than any arc of the clef.
std::vector<DrawCall> ArcStrokes(TestPage& page) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : page.current().calls)
    if (c.kind == DrawCall::Kind::Arc && c.colour == Black && c.width == page.layout.widths.ThinWidth &&
        c.x1 > 1200 && c.radius >= 240)
      out.push_back(c);
  return out;
}

std::u16string Repeat(const std::u16string& s, int times) {
  std::u16string out;
  for (int k = 0; k < times; ++k) out += s;
  return out;
}

struct Stroke {
  double x, y, radius, start, end;
};

void ExpectStroke(const DrawCall& c, const Stroke& s) {
  EXPECT_NEAR(c.x1, s.x, 1e-3);
  EXPECT_NEAR(c.y1, s.y, 1e-3);
  EXPECT_NEAR(c.radius, s.radius, 1e-3);
  EXPECT_NEAR(c.start, s.start, 1e-6);
  EXPECT_NEAR(c.end, s.end, 1e-6);
}

// Two quarters on d have their stems down: the arc goes above, its ends on
// pitch 15, three steps above the heads. On S the stems are up and the arc
// goes below, its ends on pitch 6.
// The first group's arc of the drawn text, worked out again from the stems
// the walk recorded.
struct Worked {
  ArcNotes notes;
  ArcShape shape;
};
Worked ArcOf(TestPage& page) {
  const std::u16string& text = page.doc.ScoreText;
  const int open = static_cast<int>(text.find(u'(')) + 1;
  const int close = static_cast<int>(text.find_first_of(u")3", static_cast<std::size_t>(open))) + 1;
  Worked w{CollectArcNotes(text, page.layout.walk, open, close), {}};
  w.shape = ArcGeometry(w.notes, PlaceArc(w.notes, FitArcLine(w.notes)));
  return w;
}

TEST(ArcPass, DrawsASlurOnTheSideAwayFromTheStems) {
  struct Case {
    std::u16string text;
    bool above;
    Stroke first, second;
  };
  const Case cases[] = {
      {u"(4d4d)", true,
       {1620, 2400 - 60 * (15 - 2 * Sqrt3), 240, 1.0471966666666666, 2.094393333333333},
       {1620, 2400 - 60 * (13.5 - 2 * Sqrt3), 316.5, 1.0471966666666666, 2.094393333333333}},
      {u"(4S4S)", false,
       {1620, 2400 - 60 * (6 + 2 * Sqrt3), 240, 4.188786666666666, 5.2359833333333325},
       {1620, 2400 - 60 * (7.5 + 2 * Sqrt3), 316.5, 4.188786666666666, 5.2359833333333325}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    TestPage page;
    Draw(page, c.text);
    const Worked w = ArcOf(page);
    const ArcNotes& n = w.notes;
    const ArcShape& a = w.shape;
    EXPECT_EQ(a.ArcAbove, c.above);
    EXPECT_EQ(n.ArcStemSum, c.above ? -2 : 2);
    EXPECT_EQ(n.ArcNoteX, (std::vector<int>{0, 4}));
    EXPECT_FLOAT_EQ(n.ArcSpan, 4);
    EXPECT_FLOAT_EQ(a.ArcSlope, 0);
    EXPECT_FLOAT_EQ(a.ArcBase, c.above ? 13 : 8);
    const auto strokes = ArcStrokes(page);
    ASSERT_EQ(strokes.size(), 2u);
    ExpectStroke(strokes[0], c.first);
    ExpectStroke(strokes[1], c.second);
    EXPECT_EQ(page.platform.beeps, 0);
  }
}

// A beamed triplet d r m (stems down): the arc above, two steps further out,
// with a small "3" over its middle and the staff drawn again after it.
TEST(ArcPass, DrawsATripletArcWithItsNumber) {
  TestPage page;
  Draw(page, u"(8d8r8m3");
  const Worked w = ArcOf(page);
    const ArcNotes& n = w.notes;
    const ArcShape& a = w.shape;
  EXPECT_TRUE(n.ArcIsTuplet);
  EXPECT_EQ(n.ArcStemSum, -3);
  EXPECT_FLOAT_EQ(a.ArcSlope, 0.25f);
  const double h = 4 * Sqrt3;
  EXPECT_NEAR(a.ArcCentreX, 4 + h * 0.25, 1e-4);
  EXPECT_NEAR(a.ArcCentreY, 14 - h + 4, 1e-4);
  EXPECT_NEAR(a.ArcRadius, 8 * std::sqrt(1.0625), 1e-4);
  EXPECT_NEAR(a.ArcStartAngle, std::atan(0.25) + 1.0471966666666666, 1e-6);
  EXPECT_EQ(ArcStrokes(page).size(), 2u);

  const auto lines = page.Lines();
  auto number = std::find(lines.begin(), lines.end(), "text 1680 1320 8 \"3\"");
  ASSERT_NE(number, lines.end());
  ASSERT_GE(lines.end() - number, 6);
  EXPECT_EQ(*(number + 1), "line 720 1980 11040 1980 1 0");  // the staff again
}

TEST(ArcPass, DrawsNoArcForOneNoteOrAcrossSystems) {
  struct Case {
    const char* name;
    std::u16string text;
    int beeps;  // the walk's warning for a group over two systems included
  };
  const Case cases[] = {
      {"one note", u"(8d)", 1},
      {"no note", u"(@)", 1},
      {"( at the end of a system", Repeat(u"@", 39) + u"(4d4d)", 1},
      {"a beamed group broken by the margin", Repeat(u"@", 38) + u"(8d8r8m)", 1},
      {"( with no closing mark", u"(4d4d", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPage page;
    Draw(page, c.text);
    EXPECT_TRUE(ArcStrokes(page).empty());
    EXPECT_EQ(page.platform.beeps, c.beeps);
  }
}

TEST(ArcPass, DrawsOnThePrinterInThinWidthWithoutMarks) {
  TestPage page;
  page.UsePrinter();
  Draw(page, u"(4d4d)");
  const auto strokes = ArcStrokes(page);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].width, 5);
  for (const DrawCall& c : page.printer.calls) EXPECT_NE(c.colour, ScreenRed);
}

// A slur over forty notes (a whole system) is fitted through all of them.
TEST(ArcPass, FitsASlurOverManyNotes) {
  TestPage page;
  Draw(page, u"(" + Repeat(u"4S4L", 20) + u")");
  const Worked w = ArcOf(page);
    const ArcNotes& n = w.notes;
    const ArcShape& a = w.shape;
  EXPECT_EQ(n.ArcNoteCount, 40);
  EXPECT_FLOAT_EQ(n.ArcSpan, 156);
  EXPECT_EQ(n.ArcStemSum, 40);
  EXPECT_FALSE(a.ArcAbove);
  // Pitches 9, 10, 9, 10, ... at x = 4k: about the means, the sum of the
  // products is 10 * 4 and the sum of squares 16 * 40 (40^2 - 1) / 12.
  EXPECT_NEAR(a.ArcSlope, 40.0 / (16 * 5330), 1e-7);
  EXPECT_EQ(ArcStrokes(page).size(), 2u);
  EXPECT_EQ(page.platform.beeps, 0);
}

// The layout keeps each arc as data: a slur over high notes (stems down)
// lies above them, its ends over its first and last head; a triplet over low
// notes lies below them. Its circle is the first stroke drawn.
TEST(ArcPass, KeepsEachArcInTheLayout) {
  struct Case {
    const char* name;
    std::u16string text;
    bool above;
    bool tuplet;
  };
  const Case cases[] = {{"slur over high notes", u"4S(4d4r4m)", true, false},
                        {"triplet over low notes", u"(8S8L8T3", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc;
    doc.ScoreText = c.text;
    doc.UpdateLineSlots();
    const PageLayout laid = LayOut(doc, {});
    ASSERT_EQ(laid.arcs.size(), 1u);
    const ArcPlace& arc = laid.arcs.front();
    EXPECT_EQ(arc.open, static_cast<int>(c.text.find(u'(')) + 1);
    EXPECT_EQ(arc.close, static_cast<int>(c.text.size()));
    EXPECT_EQ(arc.page, 1);
    EXPECT_EQ(arc.baseLine, page::FirstSystemY);
    EXPECT_EQ(arc.above, c.above);
    EXPECT_EQ(arc.tuplet, c.tuplet);
    const auto stroke = std::find_if(laid.items.begin(), laid.items.end(), [&](const PaintItem& item) {
      return item.kind == PaintItem::Kind::Arc && item.x1 == arc.centreX && item.y1 == arc.centreY;
    });
    ASSERT_NE(stroke, laid.items.end());
    EXPECT_EQ(stroke->radius, arc.radius);
    // The ends, left and right, over (or under) the first and last head.
    const std::vector<HeadPlace>& heads = laid.walk.Heads;
    const HeadPlace& first = *std::find_if(heads.begin(), heads.end(), [&](const HeadPlace& h) { return h.Index > arc.open; });
    const HeadPlace& last = heads.back();
    const double left = c.above ? arc.end : arc.start;
    const double right = c.above ? arc.start : arc.end;
    EXPECT_NEAR(arc.centreX + arc.radius * std::cos(left), first.X + 60, 1);
    EXPECT_NEAR(arc.centreX + arc.radius * std::cos(right), last.X + 60, 1);
    const double endY = arc.centreY - arc.radius * std::sin(left);
    const double headY = arc.baseLine - page::PitchStep * PositionIn(c.text[static_cast<std::size_t>(first.Index - 1)], PitchLetters);
    EXPECT_EQ(endY < headY, c.above);
  }
}

// The measure layout breaks a slur over a line break into a part on each
// system, the first running to the staff's end, the next from its start.
TEST(ArcPass, KeepsEachPartOfABrokenSlur) {
  Document doc;
  doc.ScoreText = u"(" + Repeat(u"4S4L4T4d/", 7) + u"4S4L4T4d)!";
  doc.Extension.MeasureLayout = true;
  doc.UpdateLineSlots();
  const PageLayout laid = LayOut(doc, {});
  ASSERT_EQ(laid.walk.Systems.size(), 2u);
  ASSERT_EQ(laid.arcs.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const ArcPlace& part = laid.arcs[k];
    EXPECT_EQ(part.open, 1);
    EXPECT_EQ(part.close, static_cast<int>(doc.ScoreText.size()) - 1);
    EXPECT_EQ(part.baseLine, laid.walk.Systems[k].BaseLine);
    EXPECT_EQ(part.page, laid.walk.Systems[k].Page);
  }
  const auto leftEnd = [](const ArcPlace& a) { return a.centreX + a.radius * std::cos(a.above ? a.end : a.start); };
  const auto rightEnd = [](const ArcPlace& a) { return a.centreX + a.radius * std::cos(a.above ? a.start : a.end); };
  EXPECT_GT(rightEnd(laid.arcs[0]), page::StaffRight - 300);
  const std::vector<HeadPlace>& heads = laid.walk.Heads;
  const auto below = std::find_if(heads.begin(), heads.end(),
                                  [&](const HeadPlace& h) { return h.Y == laid.walk.Systems[1].BaseLine; });
  ASSERT_NE(below, heads.end());
  EXPECT_LT(leftEnd(laid.arcs[1]), below->X);
}

}  // namespace
}  // namespace ulvo
