// More than one page: with the page limit off the walk goes on past the
// twelfth system onto later pages of the same geometry, the caret and the
// arrow keys step across the page boundary, and a group never joins two
// pages; with the limit on the page fills as it always did.
#include <gtest/gtest.h>

#include <string>

#include "document/PageLimit.h"
#include "edit/Editor.h"
#include "render/PageGeometry.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"

namespace ulvo::testing {
namespace {

// Bars of four quarter notes: five slots each, eight bars a system.
std::u16string Bars(int n) {
  std::u16string text;
  for (int k = 0; k < n; ++k) text += u"4S4L4T4d/";
  return text;
}

int PageLines(const std::vector<std::string>& lines, const std::string& of) {
  int n = 0;
  for (const auto& line : lines) n += line == of;
  return n;
}

TEST(Pages, TheWalkGoesOnToLaterPagesOnlyWithoutTheLimit) {
  for (bool limit : {true, false}) {
    SCOPED_TRACE(limit ? "limit on" : "limit off");
    TestPage page;
    page.doc.Extension.PageLimit = limit;
    page.Set(Bars(8 * 12 + 8 * 12 + 3));  // two full pages and three bars
    const RedrawOutcome drawn = DrawScore(page.layout);
    const auto lines = page.Lines();
    EXPECT_EQ(drawn.PageFull, limit);
    EXPECT_EQ(page.platform.beeps > 0, limit);
    EXPECT_EQ(PageLines(lines, "page 2"), limit ? 0 : 1);
    EXPECT_EQ(PageLines(lines, "page 3"), limit ? 0 : 1);
    EXPECT_EQ(page.screen.LastPage(), limit ? 1 : 3);
  }
}

TEST(Pages, ALaterPageStartsAsALaterSystem) {
  // The first note of page 2 stands where the first note of system 2 does:
  // the time signature's slot stays empty.
  TestPage page;
  page.doc.Extension.PageLimit = false;
  page.Set(Bars(8 * 12 + 1));
  DrawScore(page.layout);
  auto firstHead = [&](int pageNo, float y) {
    for (const DrawCall& c : page.screen.calls)
      if (c.page == pageNo && c.kind == DrawCall::Kind::Circle && c.y1 > y - 1200 && c.y1 < y) return c.x1;
    return -1.0f;
  };
  EXPECT_EQ(firstHead(2, page::FirstSystemY), firstHead(1, page::FirstSystemY + page::SystemPitch));
  EXPECT_GT(firstHead(2, page::FirstSystemY), 0);
}

TEST(Pages, TheCaretAndTheArrowsCrossThePageBoundary) {
  TestPage page;
  page.doc.Extension.PageLimit = false;
  const int bars = 8 * 12 + 12;
  page.Set(Bars(bars), 9 * 8 * 12);  // after the last bar line of page 1
  Editor editor(page.layout);
  DrawScore(page.layout);
  const Caret atEnd = page.layout.caret;
  EXPECT_EQ(atEnd.Page, 1);
  EXPECT_EQ(atEnd.CaretY, page::LastSystemY);
  EXPECT_EQ(page.platform.followedCarets.back(), page::LastSystemY);

  editor.OnKey(KeyRight);  // the first note of page 2
  EXPECT_EQ(page.layout.caret.Page, 2);
  EXPECT_EQ(page.layout.caret.CaretY, page::FirstSystemY);
  EXPECT_EQ(page.platform.followedCarets.back(), page::PageTop(2) + page::FirstSystemY);
  editor.OnKey(KeyLeft);
  EXPECT_EQ(page.layout.caret.Page, 1);
  EXPECT_EQ(page.layout.caret.CaretY, page::LastSystemY);
  EXPECT_EQ(page.layout.caret.CaretX, atEnd.CaretX);

  editor.OnKey(KeyUp);
  editor.OnKey(KeyDown);
  editor.OnKey(KeyDown);  // system 12 of page 1 down to system 1 of page 2
  const Caret down = page.layout.caret;
  EXPECT_EQ(down.Page, 2);
  EXPECT_EQ(down.CaretY, page::FirstSystemY);
  // The arithmetic agrees with a fresh layout at the same cursor.
  DrawScore(page.layout);
  EXPECT_EQ(page.layout.caret.Page, down.Page);
  EXPECT_EQ(page.layout.caret.CaretY, down.CaretY);
  EXPECT_EQ(page.layout.caret.CaretX, down.CaretX);
  editor.OnKey(KeyUp);
  EXPECT_EQ(page.layout.caret.Page, 1);
  EXPECT_EQ(page.layout.caret.CaretY, page::LastSystemY);
}

TEST(Pages, AGroupAcrossThePageBoundaryGetsNoArc) {
  // The "(" on the third system of page 1, the ")" on the third system of
  // page 2: the same y, another page.
  TestPage page;
  page.doc.Extension.PageLimit = false;
  page.Set(Bars(16) + u"(" + Bars(8 * 12) + u"4S)");
  DrawScore(page.layout);
  int arcs = 0;
  for (const DrawCall& c : page.screen.calls) arcs += c.kind == DrawCall::Kind::Arc && c.colour == Black && c.width == 1 && c.radius > 200;
  EXPECT_EQ(arcs, 0);
  EXPECT_GE(page.platform.beeps, 1);  // the walk's warning for a group over two systems
}

TEST(Pages, TheLimitComesBackOnlyForAScoreThatFitsOnePage) {
  for (int bars : {8 * 12, 8 * 12 + 1}) {
    TestPage page;
    page.doc.Extension.PageLimit = false;
    page.Set(Bars(bars));
    EXPECT_EQ(TextNeedsMoreThanOnePage(page.layout), bars > 8 * 12) << bars << " bars";
    EXPECT_TRUE(page.screen.calls.empty());  // laid out elsewhere, drawn nowhere
    EXPECT_EQ(page.platform.beeps, 0);
  }
}

}  // namespace
}  // namespace ulvo::testing
