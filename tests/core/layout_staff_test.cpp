// The page structure: the staff, the advance with its line break and the end
// of the page, and the key and time signatures.
#include <gtest/gtest.h>

#include <algorithm>

#include "walk/DrawScore.h"
#include "render/Ilerle.h"
#include "render/Staff.h"
#include "support/TestPage.h"

namespace ulvo::testing {
namespace {

const std::vector<std::string> StaffAt2400 = {
    "line 720 1980 11040 1980 1 0", "line 720 1860 11040 1860 1 0", "line 720 1740 11040 1740 1 0",
    "line 720 1620 11040 1620 1 0", "line 720 1500 11040 1500 1 0"};

TEST(Staff, FiveLinesAtThePenInTheStaffWidth) {
  TestPage t;
  t.layout.pen = {5000, 2400};
  DrawStaff(t.layout);
  EXPECT_EQ(t.Lines(), StaffAt2400);
  EXPECT_EQ(t.layout.pen.PenX, 5000);

  t.UsePrinter();
  t.layout.pen = {5000, 3600};
  DrawStaff(t.layout);
  EXPECT_EQ(t.Lines().front(), "line 720 3180 11040 3180 3 0");
}

TEST(Ilerle, BreaksFromTheMarginOn) {
  TestPage t;
  t.layout.pen = {10799, 2400};
  Ilerle(t.layout);
  EXPECT_EQ(t.layout.pen.PenX, 11039);
  EXPECT_EQ(t.layout.pen.PenY, 2400);
  EXPECT_TRUE(t.screen.calls.empty());

  // From 10800: a new system with staff, clef and the empty time slot; the
  // first token stands at 1440.
  t.layout.pen = {10800, 2400};
  Ilerle(t.layout);
  EXPECT_EQ(t.layout.pen.PenX, 1440);
  EXPECT_EQ(t.layout.pen.PenY, 3600);
  const auto lines = t.Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "line 720 3180 11040 3180 1 0");
  EXPECT_TRUE(Matching(lines, "text").empty());
  EXPECT_FALSE(t.layout.walk.PageFull);

  // The twelfth system is the last one that can be started.
  t.layout.pen = {10800, 14400};
  Ilerle(t.layout);
  EXPECT_EQ(t.layout.pen.PenY, 15600);
  EXPECT_EQ(t.platform.beeps, 0);
}

TEST(Ilerle, PastTheLastSystemBeepsOnceAndStepsOn) {
  TestPage t;
  t.layout.pen = {10800, 15600};
  Ilerle(t.layout);
  Ilerle(t.layout);
  EXPECT_EQ(t.layout.pen.PenX, 11280);
  EXPECT_EQ(t.layout.pen.PenY, 15600);
  EXPECT_TRUE(t.layout.walk.PageFull);
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{"beep"}));
  EXPECT_TRUE(t.platform.messages.empty());

  TestPage paper;
  paper.UsePrinter();
  paper.layout.pen = {10800, 15600};
  Ilerle(paper.layout);
  Ilerle(paper.layout);
  EXPECT_EQ(paper.Lines(), (std::vector<std::string>{
                               "beep", "message \"??? bk.:Sub Ilerle! ??? L\u00fctfen Programi \u00fcretene bildirin!\""}));
}

// However far a text runs past the page, one redraw or print run, its arc
// pass included, gives the page-full beep once and on paper its message once;
// the next redraw gives them again. A bracket closed on a later system still
// beeps for itself.
TEST(Ilerle, OneWalkPastThePageBeepsOnce) {
  std::u16string slurs;
  while (slurs.size() + 6 <= MaxScoreLength) slurs += u"(4S4L)";
  const struct {
    const char* name;
    std::u16string text;
    int otherBeeps;
  } cases[] = {
      {"blank slots of the greatest length", std::u16string(MaxScoreLength, u'@'), 0},
      {"slurs: the arc pass runs past the page as well", slurs, 0},
      {"a bracket across a system break, then too much",
       u"[x\"" + std::u16string(50, u'@') + u"]" + std::u16string(600, u'@'), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestPage t;
    t.Set(c.text);
    for (int redraw = 1; redraw <= 2; ++redraw) {
      DrawScore(t.layout);
      EXPECT_TRUE(t.layout.walk.PageFull);
      EXPECT_EQ(t.platform.beeps, redraw * (1 + c.otherBeeps));
    }
    t.UsePrinter();
    t.platform.beeps = 0;
    DrawScore(t.layout);
    EXPECT_EQ(t.platform.beeps, 1 + c.otherBeeps);
    EXPECT_EQ(t.platform.messages.size(), 1u);
  }
}

TEST(Ilerle, AFullPageHoldsTwelveSystemsOfFortySlots) {
  TestPage t;
  t.Set(std::u16string(480, u'@'));
  DrawScore(t.layout);
  EXPECT_FALSE(t.layout.walk.PageFull);
  EXPECT_EQ(t.platform.beeps, 0);
  EXPECT_EQ(t.layout.pen.PenY, 15600);

  t.Set(std::u16string(481, u'@'));
  DrawScore(t.layout);
  EXPECT_TRUE(t.layout.walk.PageFull);
  EXPECT_GT(t.platform.beeps, 0);
}

// The pen positions where DrawAccidental was entered are not visible in the
// trace; the key signature shows in what is drawn in its slots instead.
bool DrawsBetween(const std::vector<DrawCall>& calls, float x1, float x2, float yTop, float yBottom) {
  return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& c) {
    return c.kind == DrawCall::Kind::Line && c.x1 >= x1 && c.x1 < x2 && c.y1 >= yTop && c.y1 <= yBottom;
  });
}

TEST(KeySignature, StandsAfterTheClefOnEverySystem) {
  TestPage t;
  t.SetKey({u"#f", u"Bt"});
  // 38 slots per system with two entries: the 39th token opens system two.
  t.Set(std::u16string(38, u'@') + u"4S");
  DrawScore(t.layout);
  EXPECT_TRUE(Contains(t.Lines(), "circle 1980 3060 60 2 0 0"));
  EXPECT_TRUE(DrawsBetween(t.screen.calls, 1080, 1560, 2400, 3600));
  // The time signature is drawn on the first system only, one slot later.
  EXPECT_EQ(Matching(t.Lines(), "text"),
            (std::vector<std::string>{"text 1620 1740 11 \" 4\"", "text 1620 1500 11 \" 4\""}));

  TestPage seven;
  seven.SetKey({u"#f", u"#d", u"#s", u"#r", u"#m", u"#L", u"#T"});
  seven.Set(u"4S");
  DrawScore(seven.layout);
  EXPECT_TRUE(Contains(seven.Lines(), "circle 3180 1860 60 2 0 0"));
}

TEST(TimeSignature, TwoDigitNumbersStandFurtherLeft) {
  TestPage t;
  t.doc.TimeSignature = {12, 8};
  t.layout.pen = {960, 2400};
  DrawTimeSignature(t.layout);
  std::vector<std::string> expected = {"text 1140 1740 11 \" 8\"", "text 1080 1500 11 \" 12\""};
  expected.insert(expected.end(), StaffAt2400.begin(), StaffAt2400.end());
  EXPECT_EQ(t.Lines(), expected);
  EXPECT_EQ(t.layout.pen.PenX, 1200);
}

TEST(ClearCanvas, ClearsOnlyTheScreen) {
  TestPage t;
  t.layout.pen = {5000, 6000};
  ClearCanvas(t.layout);
  EXPECT_EQ(t.Lines(), std::vector<std::string>{"clear"});
  t.UsePrinter();
  t.layout.pen = {5000, 6000};
  ClearCanvas(t.layout);
  EXPECT_TRUE(t.printer.calls.empty());
  EXPECT_EQ(t.layout.pen.PenX, 720);
  EXPECT_EQ(t.layout.pen.PenY, 2400);
}

}  // namespace
}  // namespace ulvo::testing
