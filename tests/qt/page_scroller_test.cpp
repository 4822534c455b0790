// The page glides to the scroll position in halving steps and follows the
// caret one staff system at a time, never past either end of the range.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>

#include "app/PageScroller.h"

namespace ulvo {
namespace {

constexpr double PixelsPerTwip = 1.0 / 15;  // 96 DPI

// A viewport `clientHeight` twips high over a page 16437.75 twips high.
struct ScrollFixture {
  explicit ScrollFixture(int clientHeight) {
    viewport.resize(775, static_cast<int>(clientHeight * PixelsPerTwip));
    canvas.resize(775, 1096);
    scroller.ScrollSetup();
  }
  QWidget viewport;
  QWidget canvas{&viewport};
  QScrollBar bar{Qt::Vertical};
  PageScroller scroller{viewport, canvas, bar, 16437.75, PixelsPerTwip};
};

TEST(PageScrollerTest, RangeAndStepsComeFromTheClientHeight) {
  ScrollFixture f(11010);
  EXPECT_EQ(f.bar.minimum(), 0);
  EXPECT_EQ(f.bar.maximum(), 5428);  // 16437.75 - 11010, rounded
  EXPECT_EQ(f.bar.pageStep(), 4800);
  EXPECT_EQ(f.bar.singleStep(), 1200);
  EXPECT_EQ(f.scroller.timGezi().interval(), 10);
  EXPECT_FALSE(f.scroller.timGezi().isActive());
}

TEST(PageScrollerTest, AnArrowClickGlidesInHalvingStepsAndStopsExactly) {
  ScrollFixture f(11010);
  f.bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(f.bar.value(), 1200);
  EXPECT_TRUE(f.scroller.timGezi().isActive());

  std::vector<float> tops;
  for (int tick = 0; tick < 20 && f.scroller.timGezi().isActive(); ++tick) {
    f.scroller.ScrollGlide();
    tops.push_back(f.scroller.CanvasTop());
  }
  ASSERT_GE(tops.size(), 4u);
  EXPECT_EQ(tops[0], -600);
  EXPECT_EQ(tops[1], -900);
  EXPECT_EQ(tops[2], -1050);
  EXPECT_EQ(tops.back(), -1200);
  EXPECT_LT(tops[tops.size() - 2], -1198);  // within 1 twip only at the last tick but one
  EXPECT_FALSE(f.scroller.timGezi().isActive());
  EXPECT_EQ(f.canvas.y(), -80);  // -1200 twips at 96 DPI
}

TEST(PageScrollerTest, FollowCaretMovesOneSystemAndStaysInRange) {
  struct Case {
    int clientHeight;
    int value;      // scroll position before
    float top;      // canvas top before (the glide has arrived)
    float caretY;
    int expected;   // scroll position after; -1 for the maximum
  };
  const Case cases[] = {
      {3600, 0, 0, 2400, 0},              // first system in view: nothing
      {11000, 0, 0, 10800, 1200},         // near the bottom: one system down
      {11000, 4500, -4500, 16000, -1},    // near the end of the range: to the maximum
      {11000, 4800, -4800, 5000, 3600},   // above the top edge: one system up
      {11000, 1000, -1000, 2000, 0},      // near the start: to 0, never below
  };
  for (const Case& c : cases) {
    ScrollFixture f(c.clientHeight);
    f.bar.setValue(c.value);
    while (f.scroller.timGezi().isActive()) f.scroller.ScrollGlide();
    ASSERT_EQ(f.scroller.CanvasTop(), c.top);
    f.scroller.FollowCaret(c.caretY);
    EXPECT_EQ(f.bar.value(), c.expected < 0 ? f.bar.maximum() : c.expected) << "caret " << c.caretY << " from " << c.value;
  }
}

// Systems moved apart for their lyrics (2000 twips from one to the next):
// the view follows by that much, so the caret's system and its verses come
// into view whole; back at the fixed pitch it follows by one system again.
TEST(PageScrollerTest, FollowCaretMovesBySystemsAsFarApartAsTheyStand) {
  ScrollFixture f(11000);
  f.scroller.SetSystemPitch(2000);
  f.scroller.FollowCaret(9500);
  EXPECT_EQ(f.bar.value(), 2000);
  f.scroller.SetSystemPitch(0);
  f.scroller.FollowCaret(12000);
  EXPECT_EQ(f.bar.value(), 3200);
  f.scroller.SetSystemPitch(2000);
  f.scroller.BringIntoView(16000);
  EXPECT_EQ(f.bar.value(), f.bar.maximum());  // 16000 + 2000 - 11000, within the range
}

TEST(PageScrollerTest, CaretDrawingsDuringAGlideMoveTheViewOnce) {
  ScrollFixture f(11010);
  for (int drawing = 0; drawing < 3; ++drawing) f.scroller.FollowCaret(10800);
  EXPECT_EQ(f.bar.value(), 1200);
}

TEST(PageScrollerTest, ScrollToTopShowsThePageTopAtOnce) {
  ScrollFixture f(11010);
  f.bar.setValue(3000);
  f.scroller.ScrollGlide();
  f.scroller.ScrollToTop();
  EXPECT_EQ(f.bar.value(), 0);
  EXPECT_EQ(f.scroller.CanvasTop(), 0);
  EXPECT_EQ(f.canvas.y(), 0);
  EXPECT_FALSE(f.scroller.timGezi().isActive());
}

TEST(PageScrollerTest, ANarrowViewportScrollsSidewaysAndFollowsTheCaretThere) {
  ScrollFixture f(11010);
  QScrollBar sideways(Qt::Horizontal);
  f.viewport.resize(400, f.viewport.height());
  f.scroller.SetHorizontalBar(sideways);
  EXPECT_FALSE(sideways.isHidden());
  EXPECT_EQ(sideways.maximum(), 775 - 400);
  f.scroller.FollowCaretSideways(9000);  // 600 px: past the right edge
  EXPECT_EQ(sideways.value(), 600 + 32 - 400);
  EXPECT_EQ(f.canvas.x(), -sideways.value());
  f.scroller.FollowCaretSideways(1500);  // 100 px: left of the view
  EXPECT_EQ(sideways.value(), 100 - 32);
  f.viewport.resize(800, f.viewport.height());
  f.scroller.ScrollSetup();
  EXPECT_TRUE(sideways.isHidden());
  EXPECT_EQ(f.canvas.x(), 0);
}

}  // namespace
}  // namespace ulvo
