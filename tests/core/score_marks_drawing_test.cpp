// The marks of the score text as the page shows them: a change of time
// signature as the two numbers on the staff in a slot of its own with the
// usul and tempo above, a section as its name in a box, nothing before a mark
// moved; and the command that puts a section mark at the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/SectionMarkForm.h"
#include "edit/Editor.h"
#include "edit/KeyNames.h"
#include "render/FontMetrics.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo::testing {
namespace {

std::vector<DrawCall> Drawn(const std::u16string& text, bool paper) {
  TestPage page;
  if (paper) page.UsePrinter();
  page.Set(text, static_cast<int>(text.size()));
  DrawScore(page.layout);
  return page.current().calls;
}

const DrawCall* TextCall(const std::vector<DrawCall>& calls, std::u16string_view text) {
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::Text && c.text == text) return &c;
  return nullptr;
}

std::vector<float> HeadXs(const std::vector<DrawCall>& calls) {
  std::vector<float> xs;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::Circle && c.radius == 60) xs.push_back(c.x1);
  return xs;
}

TEST(ScoreMarkDrawing, AChangeOfTimeIsDrawnAsATimeSignatureWithTheUsulAndTempoAboveAndMovesNothingBeforeIt) {
  const std::u16string mark = u"4S4L/[§10/8 Aksaksemai =120\"]8S8L/";
  const std::u16string plain = u"4S4L/[ordinary bracket text\"]8S8L/";
  ASSERT_EQ(mark.size(), plain.size());
  for (bool paper : {false, true}) {
    SCOPED_TRACE(paper ? "paper" : "screen");
    const std::vector<DrawCall> withMark = Drawn(mark, paper);
    const std::vector<DrawCall> withText = Drawn(plain, paper);
    // Every call up to the bracket's first line is the same: the notes and
    // the bar before the mark stand where they stood.
    const auto differ = std::mismatch(withMark.begin(), withMark.end(), withText.begin(), withText.end());
    const auto common = differ.second - withText.begin();
    const auto bracketLine = std::find_if(withText.begin(), withText.end(), [](const DrawCall& c) {
      return c.kind == DrawCall::Kind::Line && c.y1 == 2400 - 1260 && c.y2 == 2400 - 960;
    });
    EXPECT_EQ(withText.begin() + common, bracketLine);
    // The bar line of "/" stands at slot 3 (x 1920); a signature with a
    // number of two digits takes the next two, centred between them.
    const float slot = 1920 + 240 + 60;
    const DrawCall* upper = TextCall(withMark, u" 10");
    const DrawCall* lower = TextCall(withMark, u" 8");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->x1, slot - 120);
    EXPECT_EQ(lower->x1, slot - 60);
    EXPECT_EQ(upper->y1, 2400 - 900);
    EXPECT_EQ(lower->y1, 2400 - 660);
    EXPECT_EQ(upper->fontSize, 11);
    const DrawCall* name = TextCall(withMark, u"Aksaksemai");
    const DrawCall* tempo = TextCall(withMark, u"= 120");
    ASSERT_TRUE(name && tempo);
    EXPECT_EQ(name->y1, 2400 - 1250);
    EXPECT_NEAR(name->x1, upper->x1 + font::TextWidth(u" ", 11), 0.01);
    EXPECT_GT(tempo->x1, name->x1 + font::TextWidth(u"Aksaksemai", 9));
    EXPECT_EQ(TextCall(withMark, u"§10/8 Aksaksemai =120"), nullptr);
    // The eighths after it are two slots further on than after a bracket text.
    const std::vector<float> marked = HeadXs(withMark);
    const std::vector<float> texted = HeadXs(withText);
    ASSERT_EQ(marked.size(), 4u);
    ASSERT_EQ(texted.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(marked[k], texted[k] + (k < 2 ? 0 : 480)) << k;
  }
}

TEST(ScoreMarkDrawing, ASectionMarkIsItsNameInABoxAboveTheStaffAndTakesNoSlot) {
  for (bool paper : {false, true}) {
    SCOPED_TRACE(paper ? "paper" : "screen");
    const std::vector<DrawCall> calls = Drawn(u"4S/[§Teslim\"]4L/", paper);
    const DrawCall* name = TextCall(calls, u"Teslim");
    ASSERT_NE(name, nullptr);
    const auto box = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) { return c.kind == DrawCall::Kind::Box; });
    ASSERT_NE(box, calls.end());
    EXPECT_FALSE(box->filled);
    const float right = name->x1 + font::TextWidth(u"Teslim", name->fontSize);
    const float bottom = name->y1 + font::Ascent(name->fontSize) + font::Descent(name->fontSize);
    EXPECT_LT(box->x1, name->x1);
    EXPECT_GT(box->x2, right);
    EXPECT_LT(box->y1, name->y1);
    EXPECT_GE(box->y2, bottom);
    EXPECT_LT(box->y2, 2400 - 900);  // clear of the staff's top line
    EXPECT_EQ(HeadXs(calls), HeadXs(Drawn(u"4S/[Teslim\"]4L/", paper)));
  }
}

TEST(ScoreMarkDrawing, TheArrowsAndArcsCountTheSlotOfAChangeOfTime) {
  TestPage page;
  const std::u16string text = u"(4S[§6/8 Yürüksemai\"]4L)[§12/8\"]4T";
  page.Set(text, 0);
  DrawScore(page.layout);
  const PageLayout laid = LayOut(page.doc, {});
  Editor editor(page.layout);
  for (int k = 0; k < 8; ++k) {
    PressKey(editor, "Right");
    const Caret& expected = laid.walk.CaretPlaces[static_cast<std::size_t>(page.doc.CursorPos)];
    EXPECT_EQ(page.layout.caret.CaretX, expected.CaretX) << page.doc.CursorPos;
  }
  for (int k = 0; k < 8; ++k) {
    PressKey(editor, "Left");
    const Caret& expected = laid.walk.CaretPlaces[static_cast<std::size_t>(page.doc.CursorPos)];
    EXPECT_EQ(page.layout.caret.CaretX, expected.CaretX) << page.doc.CursorPos;
  }
  // The slur over Sol and La bends as over a blank slot between them.
  auto arcs = [](const std::u16string& t) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : Drawn(t, true))
      if (c.kind == DrawCall::Kind::Arc) out.push_back(c);
    return out;
  };
  const std::vector<DrawCall> overMark = arcs(u"(4S[§6/8\"]4L)4T");
  ASSERT_FALSE(overMark.empty());
  EXPECT_EQ(overMark, arcs(u"(4S@4L)4T"));
  EXPECT_EQ(arcs(u"(4S[§12/8\"]4L)4T"), arcs(u"(4S@@4L)4T"));
}

// Up and Down land where the page puts the caret on systems that hold
// changes of time (each takes a slot) and section marks (none).
TEST(ScoreMarkDrawing, UpAndDownCountTheSlotsOfAChangeOfTime) {
  TestPage page;
  std::u16string text;
  for (int k = 0; k < 40; ++k)
    text += k % 4 == 0 ? u"[§6/8\"]4S4L/" : k % 4 == 1 ? u"[§Teslim\"]4T4d8r/" : k % 4 == 2 ? u"[§9/8\"]4r4m/" : u"4f4s/";
  page.Set(text, static_cast<int>(text.size()));
  DrawScore(page.layout);
  const PageLayout laid = LayOut(page.doc, {});
  Editor editor(page.layout);
  const auto atItsPlace = [&] {
    const Caret& expected = laid.walk.CaretPlaces[static_cast<std::size_t>(page.doc.CursorPos)];
    EXPECT_EQ(page.layout.caret.CaretX, expected.CaretX) << page.doc.CursorPos;
    EXPECT_EQ(page.layout.caret.CaretY, expected.CaretY) << page.doc.CursorPos;
  };
  int ups = 0;
  for (int start : {static_cast<int>(text.size()), static_cast<int>(text.size()) - 8}) {
    page.doc.CursorPos = start;
    page.layout.caret = laid.walk.CaretPlaces[static_cast<std::size_t>(start)];
    for (ups = 0; ups < 6; ++ups) {
      const int before = page.doc.CursorPos;
      PressKey(editor, "Up");
      if (page.doc.CursorPos == before) break;
      atItsPlace();
    }
    EXPECT_GE(ups, 2);
    for (int k = 0; k < ups; ++k) {
      PressKey(editor, "Down");
      atItsPlace();
    }
  }
}

struct SectionPlatform : RecordingPlatform {
  std::u16string name;
  std::vector<std::string> said;
  void Message(std::string_view text) override { said.emplace_back(text); }
  void ShowSectionMarkDialog(SectionMarkFields& form) override {
    form.txtBolum = name;
    form.Confirm();
  }
};

TEST(SectionMarkCommand, PutsTheMarkAtTheCursorInOneUndoStepAndRefusesWhatCannotBeWritten) {
  Document doc;
  doc.ScoreText = u"4S4L/4T";
  doc.CursorPos = 5;
  RecordingTarget screen;
  SectionPlatform platform;
  Layout L(doc, screen, platform);
  Editor editor(L);
  DrawScore(L);
  platform.name = u" Teslim ";
  const std::optional<std::u16string> mark = AskSectionMark(L);
  ASSERT_TRUE(mark);
  ASSERT_TRUE(editor.Paste(*mark));
  EXPECT_EQ(doc.ScoreText, u"4S4L/[§Teslim\"]4T");
  EXPECT_EQ(doc.CursorPos, 15);
  editor.Undo();
  EXPECT_EQ(doc.ScoreText, u"4S4L/4T");
  EXPECT_TRUE(platform.said.empty());

  const struct {
    std::u16string name;
    std::string message;
  } refused[] = {
      {u"  ", "Bölümün adını"},
      {u"Saz \u4E00", "Windows-1254"},
      {u"Saz \"2\"", "olamaz"},
      {u"Fine", "atlama"},
  };
  for (const auto& r : refused) {
    platform.said.clear();
    platform.name = r.name;
    EXPECT_FALSE(AskSectionMark(L));
    ASSERT_EQ(platform.said.size(), 1u);
    EXPECT_NE(platform.said[0].find(r.message), std::string::npos) << platform.said[0];
  }
  // While a bracket text is typed the command only beeps.
  doc.BracketTextEntry = true;
  platform.name = u"Meyan";
  platform.said.clear();
  EXPECT_FALSE(AskSectionMark(L));
  EXPECT_TRUE(platform.said.empty());
}

}  // namespace
}  // namespace ulvo::testing
