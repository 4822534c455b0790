// The selection of whole tokens and the clipboard commands, the cursor put at
// a point of the page, and the reasons given for refused keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/Editor.h"
#include "edit/KeyNames.h"
#include "edit/PagePoints.h"
#include "render/Caret.h"
#include "score/TokenSteps.h"
#include "score/Utf.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {
namespace {

using testing::Repeat;
using testing::TestPage;

struct Page {
  TestPage page;
  Editor editor{page.layout};
  explicit Page(std::u16string text, int cursor) {
    page.Set(std::move(text), cursor);
    DrawScore(page.layout);
  }
  Document& doc() { return page.doc; }
  std::string text() const { return U16ToUtf8(page.doc.ScoreText); }
};

TEST(Selection, ShiftArrowsSelectWholeTokensAndEditsTreatThemAsOne) {
  Page p(u"#4F8S.(8L8T)/", 0);
  p.editor.ExtendSelection(KeyRight);  // "#"
  p.editor.ExtendSelection(KeyRight);  // "4F"
  EXPECT_EQ(p.editor.SelectedText(), u"#4F");
  p.editor.ExtendSelection(KeyLeft);
  EXPECT_EQ(p.editor.SelectedText(), u"#");
  p.editor.ExtendSelection(KeyLeft);  // back where it began: nothing selected
  EXPECT_FALSE(p.editor.Selection());

  // Backwards from the end over "/" and ")": removed in one step, undone in one.
  p.editor.MoveCursorTo(p.doc().Length());
  p.editor.ExtendSelection(KeyLeft);
  p.editor.ExtendSelection(KeyLeft);
  p.editor.ExtendSelection(KeyLeft);
  EXPECT_EQ(p.editor.SelectedText(), u"8T)/");
  PressKey(p.editor, "Backspace");
  EXPECT_EQ(p.text(), "#4F8S.(8L");
  EXPECT_EQ(p.doc().CursorPos, 9);
  EXPECT_TRUE(p.doc().Modified);
  p.editor.Undo();
  EXPECT_EQ(p.text(), "#4F8S.(8L8T)/");

  // Delete with a selection; a plain arrow only drops it.
  p.editor.MoveCursorTo(3);
  p.editor.ExtendSelection(KeyRight);
  PressKey(p.editor, "Right");
  EXPECT_FALSE(p.editor.Selection());
  EXPECT_EQ(p.doc().CursorPos, 6);
  p.editor.ExtendSelection(KeyLeft);
  PressKey(p.editor, "Delete");
  EXPECT_EQ(p.text(), "#4F8S(8L8T)/");

  // A typed character drops the selection and goes in at the cursor.
  p.editor.ExtendSelection(KeyLeft);
  PressKey(p.editor, "/");
  EXPECT_EQ(p.text(), "#4F/8S(8L8T)/");
  EXPECT_EQ(p.page.platform.beeps, 0);
}

TEST(Selection, CutAndPasteAreOneUndoStepEach) {
  Page p(u"4S4L/4T", 4);
  p.editor.ExtendSelection(KeyLeft);
  p.editor.ExtendSelection(KeyLeft);
  EXPECT_EQ(p.editor.Cut(), u"4S4L");
  EXPECT_EQ(p.text(), "/4T");
  EXPECT_EQ(p.doc().CursorPos, 0);
  p.editor.MoveCursorTo(p.doc().Length());
  EXPECT_TRUE(p.editor.Paste(u"4S4L\n"));
  EXPECT_EQ(p.text(), "/4T4S4L");
  EXPECT_EQ(p.doc().CursorPos, 7);
  p.editor.Undo();
  EXPECT_EQ(p.text(), "/4T");
  p.editor.Undo();
  EXPECT_EQ(p.text(), "4S4L/4T");

  // Blanks paste as blank slots; inside a bracket text they stay blanks.
  Page q(u"", 0);
  EXPECT_TRUE(q.editor.Paste(u"4S 4L"));
  EXPECT_EQ(q.text(), "4S@4L");
  PressKey(q.editor, "[");
  EXPECT_TRUE(q.editor.Paste(u"1. ve 2."));
  PressKey(q.editor, "\"");
  EXPECT_EQ(q.text(), "4S@4L[1. ve 2.\"");
  EXPECT_FALSE(q.doc().BracketTextEntry);
  EXPECT_TRUE(q.page.platform.messages.empty());
}

TEST(Selection, PastesThatBreakTheCodeOrTheRefusedPageChangeNothing) {
  const std::u16string full = Repeat(u"4S", 12 * 40);
  struct Case {
    const char* what;
    std::u16string text;
    int cursor;
    bool bracketTextEntry;
    std::u16string clip;
    std::string message;
  };
  const Case cases[] = {
      {"a digit without its note", u"4S", 2, false, u"4", "burada nota kodu olarak yazılamaz"},
      {"a note without its digit", u"4S", 2, false, u"S", "burada nota kodu olarak yazılamaz"},
      {"a bracket without its quote", u"", 0, false, u"[ab", "burada nota kodu olarak yazılamaz"},
      {"a dot after a bar", u"4S/", 3, false, u".4L", "burada nota kodu olarak yazılamaz"},
      {"a dot that loses its note", u"4S.", 2, false, u"/", "burada nota kodu olarak yazılamaz"},
      {"ordinary words", u"", 0, false, u"merhaba", "burada nota kodu olarak yazılamaz"},
      {"a line break in a bracket text", u"[\"", 1, true, u"a\nb", "ayraç metnine yazılamayan"},
      // It would end the text early and stand alone after it.
      {"a quote in a bracket text", u"[\"", 1, true, u"a\"b", "ayraç metnine yazılamayan"},
      {"nothing", u"4S", 2, false, u"\n", "yapıştırılacak metin yok"},
      {"past the page", full, 0, false, u"4L", "sayfaya sığmıyor"},
  };
  for (const Case& c : cases) {
    Page p(c.text, c.cursor);
    p.doc().BracketTextEntry = c.bracketTextEntry;
    const int calls = static_cast<int>(p.page.screen.calls.size());
    EXPECT_FALSE(p.editor.Paste(c.clip)) << c.what;
    EXPECT_EQ(p.doc().ScoreText, c.text) << c.what;
    EXPECT_EQ(p.doc().CursorPos, c.cursor) << c.what;
    EXPECT_FALSE(p.doc().Modified) << c.what;
    EXPECT_FALSE(p.editor.CanUndo()) << c.what;
    EXPECT_EQ(static_cast<int>(p.page.screen.calls.size()), calls + 1) << c.what;  // the message only
    ASSERT_EQ(p.page.platform.messages.size(), 1u) << c.what;
    EXPECT_NE(p.page.platform.messages[0].find(c.message), std::string::npos) << p.page.platform.messages[0];
  }
}

// Every token boundary of a score over two systems with brackets, groups and
// beams: the caret a click or a jump puts there is the one a redraw draws, and
// a click on that caret finds the boundary again.
TEST(PagePoints, TheCursorPutAtABoundaryGetsTheCaretOfARedraw) {
  const std::u16string text =
      u"[1.\"(8S8L)'8T8d]/#4F4.S" + Repeat(u"4L", 36) + u"(8S8L)3{0S4T}@4?\u00AB";
  Page p(text, 0);
  const WalkState walk = LayOut(p.doc(), p.page.layout.options).walk;
  EXPECT_FALSE(walk.PageFull);
  for (int b = 0; b <= p.doc().Length(); BirAdimSaga(text, b)) {
    TestPage redraw;
    redraw.Set(text, b);
    DrawScore(redraw.layout);

    p.editor.MoveCursorTo(b);
    EXPECT_EQ(p.doc().CursorPos, b);
    EXPECT_EQ(p.page.layout.caret.CaretX, redraw.layout.caret.CaretX) << b;
    EXPECT_EQ(p.page.layout.caret.CaretY, redraw.layout.caret.CaretY) << b;
    // Erase and draw: the last line drawn is the redraw's caret.
    const auto caretOf = [](const RecordingTarget& t) {
      for (auto call = t.calls.rbegin(); call != t.calls.rend(); ++call)
        if (call->notXor) return *call;
      return DrawCall{};
    };
    EXPECT_EQ(TraceLine(caretOf(p.page.screen)), TraceLine(caretOf(redraw.screen))) << b;

    // Boundaries that share a caret line are one place on the page.
    const auto lineAt = [&](int at) {
      const CaretLine line = CaretLineAt(p.doc(), at, walk.CaretPlaces[static_cast<std::size_t>(at)]);
      return std::vector<float>{line.x, line.top, line.bottom};
    };
    const std::vector<float> line = lineAt(b);
    EXPECT_EQ(lineAt(NearestTokenBoundary(p.doc(), walk.CaretPlaces, line[0] + 10, line[2] - 200)), line) << b;
    if (b == p.doc().Length()) break;
  }
  EXPECT_EQ(p.page.platform.beeps, 0);
}

TEST(PagePoints, ClicksAwayFromTheCaretsAndTheBandsOfASelection) {
  const std::u16string text = Repeat(u"4S", 45);  // 40 notes on the first system, 5 on the second
  Page p(text, 0);
  const WalkState walk = LayOut(p.doc(), p.page.layout.options).walk;
  const auto nearest = [&](float x, float y) { return NearestTokenBoundary(p.doc(), walk.CaretPlaces, x, y); };
  EXPECT_EQ(nearest(300, 2000), 0);      // on the clef: the start
  EXPECT_EQ(nearest(1440 + 4 * 240 + 100, 2100), 10);  // on the fifth note's right half
  EXPECT_EQ(nearest(11000, 3300), 90);   // far right of the second system: its last token
  EXPECT_EQ(nearest(1700, 3400), 82);    // right of its first note

  const std::vector<Band> one = SelectionBands(p.doc(), walk.CaretPlaces, 2, 6);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (Band{1620, 1080, 2100, 2400}));
  const std::vector<Band> two = SelectionBands(p.doc(), walk.CaretPlaces, 86, 76);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], (Band{10500, 1080, 11040, 2400}));
  EXPECT_EQ(two[1], (Band{1380, 2280, 2100, 3600}));
}

TEST(PagePoints, PageKeysMoveSystemsAsFarAsTheScoreGoes) {
  const std::u16string text = Repeat(u"4S", 40 * 4 + 3);
  Page p(text, 0);
  EXPECT_EQ(p.editor.MoveBySystems(10), 4);
  EXPECT_EQ(p.doc().CursorPos, 4 * 80);
  EXPECT_EQ(p.page.layout.caret.CaretY, 2400 + 4 * 1200);
  EXPECT_EQ(p.editor.MoveBySystems(2), 0);
  EXPECT_EQ(p.page.platform.refusals, std::vector<std::string>{"Aşağıda bu hizaya varan nota yok"});
  EXPECT_EQ(p.editor.MoveBySystems(-2), 2);
  EXPECT_EQ(p.doc().CursorPos, 2 * 80);
}

TEST(Refusals, EveryRefusedKeySaysWhy) {
  struct Case {
    std::u16string text;
    int cursor;
    std::vector<std::string> keys;
    std::string reason;
  };
  const std::u16string full = Repeat(u"4S", 12 * 40);
  const Case cases[] = {
      {u"4S/", 3, {"8"}, "Burada süre yazılamaz: önünde nota ya da sus yok"},
      {u"4S/", 3, {"."}, "Burada nokta yazılamaz: önünde nota yok"},
      {u"4S", 2, {"3"}, "Burada 3 yazılamaz: önünde \")\" yok"},
      {u"4S", 2, {"\""}, "Tırnak işareti yalnız ayraç metnini bitirir"},
      {u"", 0, {","}, "Burada değer çizgisi kesilemez"},
      {u"", 0, {"%"}, "Bu karakterin notada karşılığı yok"},
      {u"", 0, {"[", "["}, "Bu karakter ayraç metnine yazılamaz"},
      {u"", 0, {"\\", "a"}, "İşaret için s, o ya da x yazın"},
      {u"", 0, {"[", "Left"}, "Önce ayraç metnini bitirin (\")"},
      {u"4S", 0, {"Left"}, "İmleç eserin başında"},
      {u"4S", 2, {"Delete"}, "İmleç eserin sonunda"},
      {u"4S", 2, {"Up"}, "Yukarıda porte yok"},
      {u"4S", 0, {"Down"}, "Aşağıda bu hizaya varan nota yok"},
      {u"4S", 2, {"Undo"}, "Geri alınacak değişiklik yok"},
      {full, static_cast<int>(full.size()), {"L"}, "Sayfa dolu"},
  };
  for (const Case& c : cases) {
    Page p(c.text, c.cursor);
    p.page.platform.beeps = 0;
    for (const std::string& key : c.keys) PressKey(p.editor, key);
    EXPECT_EQ(p.page.platform.refusals, std::vector<std::string>{c.reason}) << c.reason;
    EXPECT_GE(p.page.platform.beeps, 1) << c.reason;
  }
}

}  // namespace
}  // namespace ulvo
