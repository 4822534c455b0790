// The page as data: LayOut places without drawing, Paint draws what was
// placed with each call's own attributes, and the layout answers where
// things stand (heads, stems, systems and their ink, caret, duration).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/PageGeometry.h"
#include "render/RecordingPage.h"
#include "render/RecordingTarget.h"
#include "walk/LayOut.h"

namespace ulvo::testing {
namespace {

Document DocumentOf(std::u16string text, int cursor = -1) {
  Document doc;
  doc.ScoreText = std::move(text);
  doc.CursorPos = cursor < 0 ? static_cast<int>(doc.ScoreText.size()) : cursor;
  doc.UpdateLineSlots();
  return doc;
}

std::u16string Repeat(std::u16string_view piece, int n) {
  std::u16string out;
  for (int k = 0; k < n; ++k) out += piece;
  return out;
}

// Whatever a target was left with, the calls Paint makes are the same and
// the target's attributes are as they were before.
TEST(PageLayout, PaintSetsEveryCallsAttributesAndLeavesNoneBehind) {
  const PageLayout page = LayOut(DocumentOf(u"[a\"]4S\\4L(8S8L)3{0S4T}!~@" + Repeat(u"4S", 600)), {});
  ASSERT_TRUE(page.PageFull());
  RecordingPlatform platform;
  RecordingTarget fresh;
  platform.log = &fresh;
  Paint(page, platform, fresh);

  RecordingTarget used;
  used.ForeColor = 0x123456;
  used.FillStyle = 0;
  used.FillColor = 0x00FF00;
  used.DrawWidth = 7;
  used.DrawMode = DrawModeNotXor;
  used.FontSize = 20;
  platform.log = &used;
  Paint(page, platform, used);
  EXPECT_EQ(used.calls, fresh.calls);
  EXPECT_EQ(used.ForeColor, 0x123456u);
  EXPECT_EQ(used.FillStyle, 0);
  EXPECT_EQ(used.FillColor, 0x00FF00u);
  EXPECT_EQ(used.DrawWidth, 7);
  EXPECT_EQ(used.DrawMode, DrawModeNotXor);
  EXPECT_EQ(used.FontSize, 20);
  // The page-full beep comes once, in its place among the calls.
  EXPECT_EQ(std::count_if(fresh.calls.begin(), fresh.calls.end(),
                          [](const DrawCall& c) { return c.kind == DrawCall::Kind::Beep; }),
            1);
}

TEST(PageLayout, HeadsStemsCaretAndDurationAsData) {
  const Document doc = DocumentOf(u"4S8L", 2);
  const PageLayout page = LayOut(doc, {});
  ASSERT_EQ(page.walk.Heads.size(), 2u);
  EXPECT_EQ(page.walk.Heads[0].X, page::FirstSlotX(0));
  EXPECT_EQ(page.walk.Heads[0].Y, page::FirstSystemY);
  EXPECT_EQ(page.walk.Stem(2), 1);  // "S" below the middle line: stem up
  ASSERT_TRUE(page.caret.has_value());
  EXPECT_EQ(page.caret->CaretX, page::FirstSlotX(0));
  EXPECT_EQ(page.duration, u'8');  // the last digit met, for the next note
  EXPECT_EQ(doc.CurrentDuration, u'4');  // the document is only read
  EXPECT_FALSE(page.PageFull());
}

TEST(PageLayout, SystemsAndTheExtentOfTheirInk) {
  // 45 quarters: two systems. A high note with ledger lines raises the ink
  // of the second system only; the screen's red marks are no ink.
  const std::u16string plain = Repeat(u"4S", 45);
  const std::vector<SystemInk> low = InkOfSystems(LayOut(DocumentOf(plain), {}));
  const std::vector<SystemInk> high = InkOfSystems(LayOut(DocumentOf(plain + u"4x\\"), {}));
  ASSERT_EQ(low.size(), 2u);
  EXPECT_EQ(low[1].baseLine, page::FirstSystemY + page::SystemPitch);
  ASSERT_EQ(high.size(), 2u);
  EXPECT_EQ(high[0].inkTop, low[0].inkTop);
  const float headTop = high[1].baseLine - 60 * 23 - 60;  // the head at position 23
  EXPECT_EQ(high[1].inkTop, std::min(low[1].inkTop, headTop));
  EXPECT_EQ(high[1].inkBottom, low[1].inkBottom);
  // The lowest head reaches down to the base line.
  EXPECT_EQ(InkOfSystems(LayOut(DocumentOf(u"4Q"), {}))[0].inkBottom, page::FirstSystemY);
}

TEST(PageLayout, PaperHasNoScreenMarksAndSaysThePageIsFull) {
  LayoutOptions paper;
  paper.Medium = Medium::Paper;
  const PageLayout page = LayOut(DocumentOf(u"(4S\\" + Repeat(u"4S", 500)), paper);
  bool red = false, caret = false, message = false;
  for (const PaintItem& item : page.items) {
    red = red || (item.Draws() && item.hasColour && item.colour == ScreenRed);
    caret = caret || item.kind == PaintItem::Kind::FollowCaret;
    message = message || item.kind == PaintItem::Kind::Message;
  }
  EXPECT_FALSE(red);
  EXPECT_FALSE(caret);
  EXPECT_TRUE(message);
  EXPECT_TRUE(page.PageFull());
  // Without the page limit the same text runs onto a second page.
  EXPECT_EQ(LayOutOnGrowingPages(DocumentOf(Repeat(u"4S", 500)), paper).pages, 2);
}

}  // namespace
}  // namespace ulvo::testing
