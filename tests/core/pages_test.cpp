// More than one page: with the page limit off the walk goes on past the
// twelfth system onto later pages of the same geometry, the caret and the
// arrow keys step across the page boundary, and a group never joins two
// pages; with the limit on the page fills as it always did.
#include <gtest/gtest.h>

#include <string>

#include "commands/DocumentCommands.h"
#include "commands/PageLimit.h"
#include "commands/PrintScore.h"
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

// A printer that keeps each sheet's calls (in a list that outlives the job).
struct SheetsJob : PrintJob {
  std::vector<RecordingTarget>& sheets;
  explicit SheetsJob(std::vector<RecordingTarget>& s) : sheets(s) { sheets.resize(1); }
  DrawTarget& Target() override { return sheets.back(); }
  bool EndDocument(std::string&) override { return true; }
  bool NewPage(std::string&) override {
    sheets.emplace_back();
    return true;
  }
};

class SheetsPlatform : public RecordingPlatform {
 public:
  std::vector<RecordingTarget> sheets;
  int from = 0, to = 0;
  PrinterChoice ChoosePrinter() override {
    PrinterChoice choice;
    choice.outcome = DialogOutcome::Chosen;
    choice.job = std::make_unique<SheetsJob>(sheets);
    choice.fromPage = from;
    choice.toPage = to;
    return choice;
  }
};

// Systems moved apart for the lyrics: the arrows go from one to the next as
// they stand, and agree with a fresh layout at the same cursor.
TEST(Pages, TheArrowsFollowSystemsMovedApartForLyrics) {
  TestPage page;
  page.doc.Extension.PageLimit = false;
  page.doc.Extension.Lyrics = Repeat(u"la ", 200);
  page.doc.Extension.Lyrics2 = Repeat(u"na ", 200);
  page.Set(Bars(8 * 14), 2);
  Editor editor(page.layout);
  DrawScore(page.layout);
  const std::vector<SystemPlace> systems = page.layout.walk.Systems;
  ASSERT_GE(systems.size(), 3u);
  ASSERT_GT(systems[1].BaseLine - systems[0].BaseLine, page::SystemPitch);
  for (std::size_t k = 1; k < systems.size(); ++k) {
    editor.OnKey(KeyDown);
    const Caret down = page.layout.caret;
    EXPECT_EQ(down.Page, systems[k].Page) << k;
    EXPECT_EQ(down.CaretY, systems[k].BaseLine) << k;
    DrawScore(page.layout);
    EXPECT_EQ(page.layout.caret.CaretY, down.CaretY) << k;
  }
  editor.OnKey(KeyUp);
  EXPECT_EQ(page.layout.caret.CaretY, systems[systems.size() - 2].BaseLine);
}

// A score under the page limit whose lyrics push its systems past the page
// opens with the limit off and says so on the status line; one that still
// fits, or has no lyrics, keeps the limit.
TEST(Pages, LyricsThatPushTheScoreOffItsPageLiftTheLimitOnOpening) {
  struct Case {
    const char* what;
    int bars;
    bool lyrics;
    bool lifted;
  };
  for (const Case& c : {Case{"pushed off", 8 * 11, true, true}, Case{"still fits", 8 * 2, true, false},
                        Case{"no lyrics", 8 * 11, false, false}}) {
    SCOPED_TRACE(c.what);
    TestPage page;
    ScoreFile file;
    file.ScoreText = Repeat(u"4Q4X4Y4Z/", c.bars);  // ledger lines below the staff
    if (c.lyrics) {
      file.Extension.Lyrics = Repeat(u"gön-lüm ", 200);
      file.Extension.Lyrics2 = Repeat(u"dî-vâ-ne ", 150);
    }
    TakeDocument(page.layout, file, "", "");
    EXPECT_EQ(page.doc.Extension.PageLimit, !c.lifted);
    EXPECT_EQ(page.doc.ScoreText, file.ScoreText);
    EXPECT_EQ(page.platform.statuses.size(), c.lifted ? 1u : 0u);
    EXPECT_FALSE(page.layout.walk.PageFull);
  }
}

TEST(Pages, PrintingSendsEachPageOfTheRangeToASheetOfItsOwn) {
  const std::u16string text = Bars(8 * 12 * 2 + 5);  // three pages
  // What one walk on paper draws on each page.
  TestPage reference;
  reference.doc.Extension.PageLimit = false;
  reference.Set(text);
  reference.UsePrinter();
  DrawScore(reference.layout);
  ASSERT_EQ(reference.printer.LastPage(), 3);

  struct Range {
    int from, to;
    std::vector<int> pages;
  };
  for (const Range& r : {Range{0, 0, {1, 2, 3}}, Range{2, 3, {2, 3}}, Range{3, 9, {3}}}) {
    SCOPED_TRACE(r.from);
    Document doc;
    doc.Extension.PageLimit = false;
    doc.ScoreText = text;
    RecordingTarget screen;
    SheetsPlatform platform;
    platform.from = r.from;
    platform.to = r.to;
    Layout layout(doc, screen, platform);
    PrintScore(layout);
    ASSERT_EQ(platform.sheets.size(), r.pages.size());
    for (std::size_t k = 0; k < r.pages.size(); ++k) {
      std::vector<std::string> want;
      for (const DrawCall& c : reference.printer.CallsOfPage(r.pages[k]))
        if (c.kind != DrawCall::Kind::Beep) want.push_back(TraceLine(c));
      EXPECT_EQ(platform.sheets[k].TraceLines(), want) << "sheet " << k;
    }
    EXPECT_EQ(layout.DrawTarget, layout.ScoreCanvas);  // back on the screen
  }
}

}  // namespace
}  // namespace ulvo::testing
