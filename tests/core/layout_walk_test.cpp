// The layout walk: where each character of the score text is drawn, the
// caret at the cursor, bracket texts, group marks, the accidental's note and
// what reaches paper.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/GlyphSlots.h"
#include "walk/DrawScore.h"
#include "score/Utf.h"
#include "support/TestPage.h"

namespace ulvo::testing {
namespace {

const std::vector<std::string> Staff = {
    "line 720 1980 11040 1980 1 0", "line 720 1860 11040 1860 1 0", "line 720 1740 11040 1740 1 0",
    "line 720 1620 11040 1620 1 0", "line 720 1500 11040 1500 1 0"};

// What the walk drew for the text: the lines after the time signature (its
// two numbers and the staff drawn again), up to the clef drawn at the end.
std::vector<std::string> Walked(TestPage& t) {
  const std::vector<std::string> all = t.Lines();
  auto firstText = std::find_if(all.begin(), all.end(), [](const std::string& s) { return s.rfind("text", 0) == 0; });
  const auto clefSize = firstText - (all.begin() + 1 + static_cast<long>(Staff.size()));
  return {firstText + 2 + static_cast<long>(Staff.size()), all.end() - clefSize};
}

std::vector<std::string> Draw(TestPage& t, std::u16string text, int cursor = -1) {
  t.Set(std::move(text), cursor);
  t.ClearCalls();
  DrawScore(t.layout);
  return Walked(t);
}

bool ContainsRun(const std::vector<std::string>& all, const std::vector<std::string>& run) {
  return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

TEST(Walk, QuarterNoteAndBarLine) {
  TestPage t;
  EXPECT_EQ(Draw(t, u"4S/", 3), (std::vector<std::string>{"circle 1500 1860 60 2 0 0", "line 1560 1860 1560 1440 2 0",
                                                         "line 1740 1500 1740 1980 1 0",
                                                         "line 1860 1080 1860 2400 1 250 notxor"}));
  EXPECT_EQ(t.Lines()[1], Staff[0]);
  EXPECT_TRUE(Contains(t.Lines(), "text 1140 1740 11 \" 4\""));
  EXPECT_TRUE(Contains(t.Lines(), "text 1140 1500 11 \" 4\""));
  EXPECT_EQ(t.layout.walk.Stem(2), 1);
  EXPECT_EQ(t.layout.caret.CaretX, 1680);
}

TEST(Walk, EmptyTextShowsTheCaretAfterTheSignatures) {
  TestPage t;
  EXPECT_EQ(Draw(t, u"", 0), std::vector<std::string>{"line 1380 1080 1380 2400 1 250 notxor"});
  // The clef is drawn again at the same place.
  const std::vector<std::string> all = t.Lines();
  const std::vector<std::string> clef(all.begin() + 6, all.begin() + 16);
  EXPECT_EQ(std::vector<std::string>(all.end() - 10, all.end()), clef);
  EXPECT_EQ(t.platform.followedCarets, std::vector<float>{2400});
}

TEST(Walk, TheCaretIsDrawnOnceForEveryCursorPosition) {
  const std::u16string text = u"4S(4L)/#4d[a\"4r]@.'\\\u00AB4?8m(8f)8s";
  for (int cursor = 0; cursor <= static_cast<int>(text.size()); ++cursor) {
    TestPage t;
    Draw(t, text, cursor);
    int carets = 0;
    for (const DrawCall& c : t.screen.calls) carets += c.notXor;
    EXPECT_EQ(carets, 1) << "cursor " << cursor;
  }
}

TEST(Walk, ResumesAfterABeamGroup) {
  TestPage t;
  EXPECT_TRUE(Contains(Draw(t, u"8S8L/"), "line 1980 1500 1980 1980 1 0"));
  EXPECT_EQ(t.doc.CurrentDuration, u'8');
}

TEST(Walk, CaretAfterAGroupOpening) {
  TestPage t;
  Draw(t, u"4S(4L", 3);
  EXPECT_TRUE(Contains(t.Lines(), "line 1674 1080 1674 2400 1 250 notxor"));
}

// A pitch letter with no duration digit before it, and a rest with none,
// arise only in damaged texts: a quarter note, and an empty slot.
TEST(Walk, LettersAndRestsWithoutADigit) {
  const std::vector<std::pair<std::u16string, std::vector<std::string>>> cases = {
      {u"S", {"circle 1500 1860 60 2 0 0"}},
      {u"/S", {"circle 1740 1860 60 2 0 0"}},
      {u"?4S", {"circle 1740 1860 60 2 0 0"}},
      {u"4S.", {"circle 1500 1860 60 2 0 0", "circle 1680 1890 15 2 0 0"}},
  };
  for (const auto& [text, circles] : cases) {
    TestPage t;
    EXPECT_EQ(Matching(Draw(t, text), "circle"), circles);
  }
}

TEST(Walk, DotsTakeTheirHeightFromTheCharacterBefore) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"4M.", "circle 1680 2010 15 2 0 0"},  // after a note on the bottom line
      {u".4S", "circle 1440 1830 15 2 0 0"},  // at the first position
      {u"/.", "circle 1680 990 15 2 0 0"},    // after no pitch letter
  };
  for (const auto& [text, dot] : cases) {
    TestPage t;
    EXPECT_TRUE(Contains(Draw(t, text), dot)) << dot;
  }
}

TEST(Walk, CurrentDurationIsTheLastDigitOutsideBracketText) {
  TestPage t;
  Draw(t, u"4S2L");
  EXPECT_EQ(t.doc.CurrentDuration, u'2');
  Draw(t, u"1S[8\"");
  EXPECT_EQ(t.doc.CurrentDuration, u'1');
  t.doc.CurrentDuration = u'7';
  Draw(t, u"/");
  EXPECT_EQ(t.doc.CurrentDuration, u'7');
}

TEST(Walk, StemDirectionsCoverTheWholeText) {
  TestPage t;
  Draw(t, std::u16string(1200, u'(') + u"4S2d");
  EXPECT_EQ(t.layout.walk.Stem(1202), 1);
  EXPECT_EQ(t.layout.walk.Stem(1204), -1);
  Draw(t, u"4S");
  EXPECT_EQ(t.layout.walk.Stem(1202), 0);
}

// The accidental is drawn for the note that follows it, past ")", blank
// slots, "(" and beam breaks; at the end of the text on the middle line;
// with no note after it in red on the middle line.
TEST(Walk, AccidentalFindsItsNote) {
  struct Case {
    std::u16string text;
    int16_t pitch, small;
  };
  const std::vector<Case> cases = {
      {u"#", 11, 0},     {u"#/", -1, 0},   {u"#4", -1, 0},  {u"#4S", 9, 0},
      {u"#)@('4S", 9, 0}, {u"#0S", 9, 1},   {u"#0/", -1, 0}, {u"#(", -1, 0},
  };
  for (const Case& c : cases) {
    TestPage expected;
    expected.layout.pen = {1200, 2400};
    DrawAccidental(expected.layout, 3, c.pitch, c.small);
    const std::vector<std::string> glyph = expected.Lines();
    ASSERT_FALSE(glyph.empty());

    TestPage t;
    const std::vector<std::string> walked = Draw(t, c.text);
    ASSERT_GE(walked.size(), glyph.size());
    EXPECT_TRUE(std::equal(glyph.begin(), glyph.end(), walked.begin())) << U16ToUtf8(c.text);
  }
}

TEST(Walk, BracketWithText) {
  TestPage t;
  std::vector<std::string> expected = {"line 1260 1140 1260 1440 1 0", "line 1260 1140 1440 1140 1 0",
                                       "text 1320 1200 9 \"1.\"", "text 1518 1200 9 \"|\""};
  expected.insert(expected.end(), Staff.begin(), Staff.end());
  expected.insert(expected.end(), {"circle 1500 1860 60 2 0 0", "line 1560 1860 1560 1440 2 0",
                                   "line 1680 1140 1680 1440 1 0", "line 1680 1140 1260 1140 1 0"});
  EXPECT_EQ(Draw(t, u"[1.\"4S]"), expected);
  // The text in black, the bar after it red.
  const auto texts = std::count_if(t.screen.calls.begin(), t.screen.calls.end(), [](const DrawCall& c) {
    return c.kind == DrawCall::Kind::Text && c.colour == (c.text == u"|" ? ScreenRed : Black);
  });
  EXPECT_EQ(texts, 4);  // with the two numbers of the time signature
  EXPECT_EQ(t.screen.ForeColor, Black);
}

TEST(Walk, ABracketOpenedBeforeTheLastIsClosedKeepsItsText) {
  TestPage t;
  const std::vector<std::string> walked = Draw(t, u"[1.\"4S[4L4T\"4d]");
  EXPECT_TRUE(Contains(walked, "text 1560 1200 9 \"4L4T\""));
  EXPECT_EQ(Matching(walked, "circle").size(), 2u);  // the heads of S and d only
}

TEST(Walk, UnclosedBracketTextIsShownBesideTheBracket) {
  TestPage t;
  std::vector<std::string> expected = {"circle 1500 1860 60 2 0 0", "line 1560 1860 1560 1440 2 0",
                                       "line 1500 1140 1500 1440 1 0", "line 1500 1140 1680 1140 1 0",
                                       "text 1680 1320 9 \"a4L/\""};
  expected.insert(expected.end(), Staff.begin(), Staff.end());
  EXPECT_EQ(Draw(t, u"4S[a4L/"), expected);
  // The next walk starts without it.
  EXPECT_EQ(Draw(t, u"4S"), (std::vector<std::string>{"circle 1500 1860 60 2 0 0", "line 1560 1860 1560 1440 2 0"}));
}

TEST(Walk, BracketClosedOnALaterSystem) {
  TestPage t;
  const std::vector<std::string> walked = Draw(t, u"[a\"" + std::u16string(41, u'@') + u"]");
  EXPECT_TRUE(ContainsRun(walked, {"line 1680 2340 1680 2640 1 0", "beep", "line 1680 2340 1680 2640 2 250",
                                   "line 1680 2340 1440 2340 2 250"}));
  EXPECT_EQ(t.platform.beeps, 1);
  EXPECT_EQ(t.screen.ForeColor, Black);

  // A "]" with no "[" draws a short top line, whatever an earlier walk left.
  Draw(t, u"[a\"4S");
  EXPECT_EQ(Draw(t, u"4S]"), (std::vector<std::string>{"circle 1500 1860 60 2 0 0", "line 1560 1860 1560 1440 2 0",
                                                        "line 1680 1140 1680 1440 1 0",
                                                        "line 1680 1140 1440 1140 1 0"}));
}

TEST(Walk, GroupMarksAndBeamBreakOnTheScreen) {
  TestPage t;
  const std::vector<std::string> walked = Draw(t, u"(4S'4L)");
  const std::vector<std::string> marks(walked.begin(), walked.begin() + 2);
  EXPECT_EQ(marks, (std::vector<std::string>{"arc 1476 1320 60 1.5708 3.1416 1 1 250", "line 1416 1440 1416 1320 1 250"}));
  EXPECT_TRUE(Contains(walked, "line 1620 1320 1620 1440 1 250"));
  EXPECT_TRUE(ContainsRun(walked, {"arc 1764 1320 60 0 1.5708 1 1 250", "line 1824 1440 1824 1320 1 250"}));
  EXPECT_EQ(t.platform.beeps, 0);
}

TEST(Walk, GroupAcrossABreakIsMarked) {
  TestPage t;
  const std::vector<std::string> walked = Draw(t, u"(4S" + std::u16string(40, u'@') + u")");
  EXPECT_EQ(t.platform.beeps, 1);
  EXPECT_TRUE(ContainsRun(walked, {"arc 1524 2520 60 0 1.5708 1 1 250", "line 1584 2640 1584 2520 1 250", "beep",
                                   "arc 1524 2520 60 0 1.5708 1 2 250", "line 1584 2640 1584 2520 2 250"}));
}

TEST(Walk, GroupOpenedAtTheMarginMovesToTheNextSystem) {
  TestPage t;
  const std::vector<std::string> walked = Draw(t, std::u16string(40, u'@') + u"(4S");
  EXPECT_TRUE(Contains(walked, "arc 1476 2520 60 1.5708 3.1416 1 1 250"));
  EXPECT_TRUE(Contains(walked, "circle 1500 3060 60 2 0 0"));
}

TEST(Walk, SignsAndPendingSigns) {
  TestPage t;
  const std::vector<std::string> walked = Draw(t, u"\\\u00BB");
  EXPECT_EQ(walked[0], "box 1440 1140 1560 1440 1 250");
  EXPECT_EQ(walked[1], "box 1680 1140 1800 1440 1 16777215");
  EXPECT_GT(walked.size(), 2u);  // the sign itself
}

TEST(Walk, PaperShowsOnlyTheNotation) {
  const std::u16string text = u"(4S'4L)3[1\"\\\u00AB#/4d]4T";
  TestPage t;
  t.UsePrinter();
  t.Set(text, 5);
  DrawScore(t.layout);
  for (const DrawCall& c : t.printer.calls) {
    EXPECT_NE(c.colour, ScreenRed) << TraceLine(c);
    EXPECT_FALSE(c.notXor) << TraceLine(c);
    EXPECT_NE(c.kind, DrawCall::Kind::Box) << TraceLine(c);
    EXPECT_NE(c.text, u"|");
  }
  EXPECT_TRUE(t.screen.calls.empty());
  EXPECT_TRUE(t.platform.followedCarets.empty());

  // The beam break draws nothing on paper.
  TestPage plain;
  plain.UsePrinter();
  plain.Set(u"(4S4L)3[1\"\\\u00AB#/4d]4T");
  DrawScore(plain.layout);
  EXPECT_EQ(plain.Lines(), t.Lines());
}

}  // namespace
}  // namespace ulvo::testing
