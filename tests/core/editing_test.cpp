// Typing, the editing keys and undo: key sequences against the text, the
// cursor, the next note's value, the beeps and the caret they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walk/DrawScore.h"
#include "edit/Editor.h"
#include "edit/KeyNames.h"
#include "score/Utf.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

using testing::Repeat;
using testing::TestPage;

// The default arguments let the tables below write {} for an empty page, or only a text and a
// cursor.
struct Start {
  Start(std::u16string text = {}, int cursor = 0, bool bracketTextEntry = false,
        std::vector<std::u16string> key = {})
      : text(std::move(text)), cursor(cursor), bracketTextEntry(bracketTextEntry), key(std::move(key)) {}
  std::u16string text;
  int cursor;
  bool bracketTextEntry;
  std::vector<std::u16string> key;  // key signature entries such as u"#f"
};

// A page drawn once from a start, with an editor on it.
struct EditingPage {
  TestPage page;
  // Built on page.layout, so page has to be declared first.
  Editor editor{page.layout};

  // The key is set before the drawing because it decides how many slots a system has, and the
  // drawing gives the caret its starting position. Beeps and draw calls are wiped last, so a test
  // counts only what its keys cause.
  explicit EditingPage(const Start& start) {
    if (!start.key.empty()) page.SetKey(start.key);
    page.Set(start.text, start.cursor);
    page.doc.BracketTextEntry = start.bracketTextEntry;
    DrawScore(page.layout);
    page.platform.beeps = 0;
    page.ClearCalls();
  }
  void Press(const std::vector<std::string>& keys) {
    for (const auto& k : keys) PressKey(editor, k);
  }
  const Document& doc() const { return page.doc; }
};

// One key sequence and the state it must leave. The defaults are expectations too, except for
// duration: a row that names no beeps demands silence, and one that leaves out the last field
// demands that no bracket text is being typed.
struct KeyCase {
  const char* what;
  Start start;
  std::vector<std::string> keys;
  std::u16string text;
  int cursor;
  int beeps = 0;
  char16_t duration = 0;  // 0: not checked
  bool bracketTextEntry = false;
};

// Runs a row on a fresh page, so rows cannot influence each other. Texts are compared as UTF-8 to
// keep a failure readable, and the row's name is added to each message.
void Check(const KeyCase& c) {
  EditingPage p(c.start);
  p.Press(c.keys);
  EXPECT_EQ(U16ToUtf8(p.doc().ScoreText), U16ToUtf8(c.text)) << c.what;
  EXPECT_EQ(p.doc().CursorPos, c.cursor) << c.what;
  EXPECT_EQ(p.page.platform.beeps, c.beeps) << c.what;
  EXPECT_EQ(p.doc().BracketTextEntry, c.bracketTextEntry) << c.what;
  if (c.duration) {
    // Durations are plain digits, so narrowing to char loses nothing and a failure prints the
    // digit.
    EXPECT_EQ(char(p.doc().CurrentDuration), char(c.duration)) << c.what;
  }
}

// A letter is stored with a value digit in front: S gives 4S, 8 turns that into 8S with the cursor
// still at 2, and L then gives 8S8L. The value follows the cursor: D typed at 2 in 0S4L becomes
// 0D, although a 4 comes after it. Digits inside a bracket text are passed over, so L after 8S[4"
// becomes 8L.
TEST(CharacterHandler, EveryRowOfTheTable) {
  const KeyCase cases[] = {
      {"a letter takes the current value", {}, {"S"}, u"4S", 2, 0, u'4'},
      {"a digit changes the note before", {}, {"S", "8"}, u"8S", 2, 0, u'8'},
      {"the next note takes it", {}, {"S", "8", "L"}, u"8S8L", 4, 0, u'8'},
      {"a second dot beeps", {}, {"S", "8", "L", ".", "."}, u"8S8L.", 5, 1},
      {"a dot needs a note", {u"4S/", 3}, {"."}, u"4S/", 3, 1},
      {"blank outside bracket text", {}, {" "}, u"@", 1},
      {"the accidental stands before", {}, {"#", "F"}, u"#4F", 3},
      {"0 makes a grace note", {u"4S8L", 2}, {"0"}, u"0S8L", 2, 0, u'8'},
      {"a digit after a rest", {u"4?", 2}, {"8"}, u"8?", 2},
      {"a digit after a bar beeps", {u"4S/", 3}, {"8"}, u"4S/", 3, 1},
      {"a digit at the start beeps", {}, {"8"}, u"", 0, 1},
      {"a rest takes the redraw's value", {u"8S4L", 2}, {"?"}, u"8S4?4L", 4},
      {"grace note value at the start", {u"0S4L", 2}, {"D"}, u"0S0D4L", 4},
      {"bracket digits do not count", {u"8S[4\"", 5}, {"L"}, u"8S[4\"8L", 7},
      {"bar symbols", {}, {"/", "|", "{", "}", "!"}, u"/|{}!", 5},
      {"backslash o gives the sign", {}, {"\\", "o"}, u"\u00BB", 1},
      {"backslash x and s", {}, {"\\", "x", "\\", "s"}, u"\u00A9\u00AB", 2},
      {"a wrong letter keeps the backslash", {}, {"\\", "a"}, u"\\", 1, 1},
      {"bracket text", {}, {"[", "1", ".", "\""}, u"[1.\"", 4},
      {"blank inside bracket text", {}, {"[", " "}, u"[ \"", 2, 0, 0, true},
      {"a sign inside bracket text", {}, {"[", "\\", "s"}, u"[\u00AB\"", 2, 0, 0, true},
      {"3 makes a triplet", {u"4S)", 3}, {"3"}, u"4S3", 3},
      {"3 without a ) beeps", {u"4S", 2}, {"3"}, u"4S", 2, 1},
      {"other characters beep", {}, {"a", "@", "\x1b", "%"}, u"", 0, 4},
      {"codes below 16 do nothing", {u"4S", 2}, {"Enter", "\t"}, u"4S", 2},
      {"a comma at the start beeps", {}, {","}, u"", 0, 1},
      {"a lone quote beeps", {u"4S", 0}, {"\""}, u"4S", 0, 1},
  };
  for (const auto& c : cases) Check(c);
}

// Typing a mark may move it past its neighbours. In (4S4L)'4M4F) with the cursor at 5, "(" skips
// the ) and the ' and lands at 7, leaving the cursor at 8. A ")" typed at 7 in (4S4L'(4M4F) goes
// back to 5 instead, and the cursor moves to 8 because one character was added before it.
TEST(CharacterHandler, GroupMarksKeepTheirOrder) {
  const KeyCase cases[] = {
      {"( goes after ) and ' that follow", {u"(4S4L)'4M4F)", 5}, {"("}, u"(4S4L)'(4M4F)", 8},
      {") goes before ' and ( that precede", {u"(4S4L'(4M4F)", 7}, {")"}, u"(4S4L)'(4M4F)", 8},
      {") right after (", {u"(4S4L(", 6}, {")"}, u"(4S4L)(", 7},
      {"] at the cursor", {u"4S4L", 2}, {"]"}, u"4S]4L", 3},
      {", after )", {u"(4S4L)(4M4F)", 6}, {","}, u"(4S4L)'(4M4F)", 7},
      {", after ( of )(", {u"(4S4L)(4M4F)", 7}, {","}, u"(4S4L)'(4M4F)", 8},
      {", before )(", {u"(4S4L)(4M4F)", 5}, {","}, u"(4S4L)'(4M4F)", 7},
  };
  for (const auto& c : cases) Check(c);
}

// "[" puts its closing quote in at once, with the cursor between the two, so a refused character
// leaves [" and cursor 1. The length limit counts that quote as well.
TEST(CharacterHandler, RefusesWhatTheTextCannotHold) {
  // One character short of the longest text, typing before its closing quote.
  const std::u16string longBracket = u"[" + Repeat(u"a", MaxScoreLength - 3) + u"\"";
  const KeyCase cases[] = {
      {"a second [ in bracket text", {}, {"[", "["}, u"[\"", 1, 1, 0, true},
      {"no code page byte", {}, {"[", "\xE4\xB8\xAD"}, u"[\"", 1, 1, 0, true},
      {"control characters", {}, {"[", "\x1b"}, u"[\"", 1, 1, 0, true},
      {"Turkish letters fit", {}, {"[", "\xC5\x9F"}, u"[\u015F\"", 2, 0, 0, true},
      {"up to the longest text",
       {longBracket, MaxScoreLength - 2, true},
       {"b", "c"},
       longBracket.substr(0, MaxScoreLength - 2) + u"b\"",
       MaxScoreLength - 1,
       1,
       0,
       true},
      {"a note past the longest text", {longBracket, MaxScoreLength - 1}, {"S"}, longBracket, MaxScoreLength - 1, 1},
  };
  for (const auto& c : cases) Check(c);
}

TEST(KeyHandler, MovesAndRemovesWholeTokens) {
  // With 40 slots to a system, the last 5 of these 45 notes stand on the second. Up from 90, after
  // note 45, leads to the place after note 5, cursor 10, and Down leads back. Down from 12 would
  // need a note 46, so it beeps.
  const std::u16string page45 = Repeat(u"4S", 45);
  const KeyCase cases[] = {
      {"left over a note", {u"4S4L", 4}, {"Left"}, u"4S4L", 2},
      {"left to the start", {u"4S4L", 4}, {"Left", "Left"}, u"4S4L", 0},
      {"left at the start beeps", {u"4S4L", 4}, {"Left", "Left", "Left"}, u"4S4L", 0, 1},
      {"right over ( and a note", {u"(4S)", 0}, {"Right", "Right"}, u"(4S)", 3},
      {"right over a bracket", {u"[ab\"4S", 0}, {"Right"}, u"[ab\"4S", 4},
      {"right at the end beeps", {u"4S", 2}, {"Right"}, u"4S", 2, 1},
      {"up one system", {page45, 90}, {"Up"}, page45, 10},
      {"up on the first system beeps", {page45, 10}, {"Up"}, page45, 10, 1},
      {"up from the last slot of the first system beeps", {Repeat(u"4S", 40), 80}, {"Up"}, Repeat(u"4S", 40), 80, 1},
      {"up from the first slot of the second", {Repeat(u"4S", 41), 82}, {"Up"}, Repeat(u"4S", 41), 2},
      {"down one system", {page45, 10}, {"Down"}, page45, 90},
      {"down on the last system beeps", {page45, 12}, {"Down"}, page45, 12, 1},
      {"backspace takes a bracket whole", {u"[ab\"4S", 4}, {"Backspace"}, u"4S", 0},
      {"delete takes a bracket whole", {u"[ab\"4S", 0}, {"Delete"}, u"4S", 0},
      {"backspace: the note, then the accidental", {u"#4F", 3}, {"Backspace"}, u"#", 1},
      {"backspace twice", {u"#4F", 3}, {"Backspace", "Backspace"}, u"", 0},
      {"delete at the end beeps", {u"4S", 2}, {"Delete"}, u"4S", 2, 1},
      {"backspace at the start beeps", {u"4S", 0}, {"Backspace"}, u"4S", 0, 1},
      {"only backspace in bracket text",
       {},
       {"[", "a", "Left", "Right", "Up", "Down", "Delete", "Backspace"},
       u"[\"",
       1,
       5,
       0,
       true},
      {"backspace takes a digit with the character after it", {}, {"[", "1", "2", "Backspace"}, u"[\"", 1, 0, 0, true},
      {"backspace over the [ ends the entry", {}, {"[", "a", "Backspace", "Backspace"}, u"", 0},
      {"escape changes nothing", {u"4S", 2}, {"Escape"}, u"4S", 2},
  };
  for (const auto& c : cases) Check(c);
}

// Also checks where the caret is drawn. A system starts at x 1200 without a key signature, each
// slot is 240 wide, and systems lie 1200 apart, the first at y 2400.
struct CaretCase {
  const char* what;
  Start start;
  std::vector<std::string> keys;
  int cursor;
  float x, y;
};

// Five notes put the caret at 1200 + 5 * 240 = 2400. Group marks take no slot, so passing one
// moves the cursor but not the caret. One key entry takes 240 and leaves 39 slots, so the 40th
// note opens the second system and its caret stands at 1200 + 240 + 240 = 1680. After a system's
// last note the caret stays at its right end, x 10800, until a further note is passed.
TEST(KeyHandler, MovesTheCaretBySlotsAndSystems) {
  const CaretCase cases[] = {
      {"left one slot", {u"4S4L", 4}, {"Left"}, 2, 1440, 2400},
      {"left to the signatures", {u"4S4L", 4}, {"Left", "Left"}, 0, 1200, 2400},
      {"left over ) stays", {u"4S)", 3}, {"Left"}, 2, 1440, 2400},
      {"left over ' stays", {u"8S'8L", 3}, {"Left"}, 2, 1440, 2400},
      {"right over ( stays", {u"4S(4L", 2}, {"Right"}, 3, 1440, 2400},
      {"right wraps to the next system", {Repeat(u"4S", 41), 80}, {"Right"}, 82, 1440, 3600},
      {"left wraps to the system above", {Repeat(u"4S", 41), 82}, {"Left"}, 80, 10800, 2400},
      {"right wraps after a key signature", {Repeat(u"4S", 40), 78, false, {u"#f"}}, {"Right"}, 80, 1680, 3600},
      {"up keeps x", {Repeat(u"4S", 45), 90}, {"Up"}, 10, 2400, 2400},
      {"down keeps x", {Repeat(u"4S", 45), 10}, {"Down"}, 90, 2400, 3600},
      {"a refused key leaves the caret", {u"4S", 2}, {"Right"}, 2, 1440, 2400},
  };
  for (const auto& c : cases) {
    EditingPage p(c.start);
    p.Press(c.keys);
    EXPECT_EQ(p.doc().CursorPos, c.cursor) << c.what;
    EXPECT_EQ(p.page.layout.caret.CaretX, c.x) << c.what;
    EXPECT_EQ(p.page.layout.caret.CaretY, c.y) << c.what;
  }
}

// Drawing the same line twice in notxor mode restores what was below it, so the caret is erased by
// drawing it again at its old place. Both lines stand 180 right of the caret position: 1680
// becomes 1860 and 1440 becomes 1620. A full redraw would add many more calls.
TEST(KeyHandler, ArrowsDrawOnlyTheCaretTwice) {
  EditingPage p({u"4S4L", 4});
  p.Press({"Left"});
  const auto lines = p.page.screen.TraceLines();
  // Erased after the second note, drawn after the first; nothing else.
  const std::vector<std::string> expected = {"line 1860 1080 1860 2400 1 250 notxor",
                                             "line 1620 1080 1620 2400 1 250 notxor"};
  EXPECT_EQ(lines, expected);
}

// Each full drawing of the page begins by clearing it, so this counts the redraws since the last
// ClearCalls.
int Clears(const TestPage& page) {
  int n = 0;
  for (const auto& call : page.screen.calls) n += call.kind == DrawCall::Kind::Clear;
  return n;
}

// A note that does not fit is found out only by drawing: the page is drawn with it, the overflow
// is noticed, the text is put back and the page is drawn again.
TEST(CharacterHandler, TakesBackWhatThePageCannotHold) {
  // Twelve systems of 40 slots: the page is full.
  const std::u16string full = Repeat(u"4S", 480);
  EditingPage p({full, 960});
  p.Press({"L"});
  EXPECT_EQ(p.doc().ScoreText, full);
  EXPECT_EQ(p.doc().CursorPos, 960);
  // The flag stays set although the text is the same as before.
  EXPECT_TRUE(p.doc().Modified);
  EXPECT_FALSE(p.page.layout.walk.PageFull);
  EXPECT_GE(p.page.platform.beeps, 1);
  EXPECT_EQ(Clears(p.page), 2);  // drawn with the note, then without it
  // A change that was taken back must leave no undo step, or Undo would appear to do nothing.
  EXPECT_FALSE(p.editor.CanUndo());

  // "(" over ")" and "'" at the margin of the last system: the cursor comes
  // back to where it stood.
  const std::u16string margin = full + u")'";
  // The "(" moves past the ) and ' at 960 and 961 before it is inserted, so removing it alone
  // would leave the cursor at 962. The position from before the key has to be restored.
  EditingPage q({margin, 960});
  q.Press({"("});
  EXPECT_EQ(q.doc().ScoreText, margin);
  EXPECT_EQ(q.doc().CursorPos, 960);
}

TEST(CharacterHandler, AnOverfullPageKeepsItsNotes) {
  // A text that already runs past the page (say after a longer key
  // signature): a new duration is taken back, the note stays.
  const std::u16string over = Repeat(u"4S", 481);
  // 481 notes are one more than the page holds, so the drawing overflows whatever the key does.
  // Taking back must restore the old digit 4; deleting what stands before the cursor would lose
  // the note.
  EditingPage p({over, 2});
  p.Press({"8"});
  EXPECT_EQ(p.doc().ScoreText, over);
  EXPECT_EQ(p.doc().CursorPos, 2);
}

// What an undo step has to bring back: the text, the cursor and whether a bracket text is being
// typed.
struct State {
  std::u16string text;
  int cursor;
  bool entry;
  bool operator==(const State&) const = default;
};

// GoogleTest uses this operator to print a State when a comparison fails.
std::ostream& operator<<(std::ostream& out, const State& s) {
  return out << U16ToUtf8(s.text) << " at " << s.cursor << (s.entry ? " typing a bracket text" : "");
}

State StateOf(const Document& d) { return {d.ScoreText, d.CursorPos, d.BracketTextEntry}; }

// Records the state around each key that changes the text, then walks the whole list backwards
// with Undo and forwards with Redo. Since each step must match its recorded state, a step that is
// missing, doubled or merged shows up at once.
TEST(Undo, WalksBackAndForthThroughEveryChange) {
  EditingPage p({u"4S/", 3});
  const std::vector<std::string> keys = {"S", "8",   "L",    ".", "Left", "#", "Backspace", "[", "a", "1",
                                         "2", "Backspace", "\"", "(", "Right", ")", "3", "\\", "o", "Delete",
                                         "Left", "Left", "Delete", ","};
  // Each change: the state before its key and after it.
  std::vector<std::pair<State, State>> changes;
  // Taken directly before the key, so a cursor moved by Left or Right since the last change is
  // part of the state that Undo must return to.
  for (const auto& k : keys) {
    const State before = StateOf(p.doc());
    PressKey(p.editor, k);
    // Arrow keys and refused keys leave the text alone and so must not count as steps.
    if (p.doc().ScoreText != before.text) changes.emplace_back(before, StateOf(p.doc()));
  }
  // Guards the test itself: if most keys were refused, the loops below would prove little.
  ASSERT_GE(changes.size(), 15u);
  // The decrement sits in the condition because k is unsigned; counting down to k >= 0 would not
  // end.
  for (std::size_t k = changes.size(); k-- > 0;) {
    ASSERT_TRUE(p.editor.CanUndo());
    // Cleared before each step, so the check after it shows that Undo itself sets the flag.
    p.page.doc.Modified = false;
    p.editor.Undo();
    EXPECT_EQ(StateOf(p.doc()), changes[k].first) << "undo of change " << k;
    EXPECT_TRUE(p.doc().Modified);
  }
  EXPECT_FALSE(p.editor.CanUndo());
  for (std::size_t k = 0; k < changes.size(); ++k) {
    ASSERT_TRUE(p.editor.CanRedo());
    p.editor.Redo();
    EXPECT_EQ(StateOf(p.doc()), changes[k].second) << "redo of change " << k;
  }
  EXPECT_FALSE(p.editor.CanRedo());
}

TEST(Undo, RedrawsAndRestoresTheValueOfTheNextNote) {
  EditingPage p({});
  p.Press({"S", "8", "Undo"});
  EXPECT_EQ(p.doc().ScoreText, u"4S");
  EXPECT_EQ(p.doc().CurrentDuration, u'4');
  // One redraw each for S, 8 and Undo.
  EXPECT_EQ(Clears(p.page), 3);
  EXPECT_EQ(p.page.layout.caret.CaretX, 1440);
}

TEST(Undo, RefusedKeysAndEmptyHistoryLeaveNoStep) {
  EditingPage p({u"4S", 2});
  // The text is then 4S. with the cursor at its end, so Right has nowhere to go and 3 finds no )
  // to turn into a triplet: two beeps, and the second Undo below adds the third.
  p.Press({".", "Right", "3"});  // "." is accepted
  p.Press({"Undo", "Undo"});      // the second finds nothing and beeps
  EXPECT_EQ(p.doc().ScoreText, u"4S");
  EXPECT_EQ(p.page.platform.beeps, 3);
  // L is undone and could be redone until "/" changes the text, which drops it and leaves 4S/.
  p.Press({"L", "Undo", "/"});  // a new change forgets the undone one
  EXPECT_FALSE(p.editor.CanRedo());
  EXPECT_EQ(p.doc().ScoreText, u"4S/");
  p.editor.ClearHistory();
  EXPECT_FALSE(p.editor.CanUndo());
}

TEST(Undo, ReturnsIntoAndOutOfBracketText) {
  EditingPage p({});
  // The typed quote only steps over the one "[" has already put in, so it changes no text and
  // makes no step. Undo therefore takes back the "a" and returns into the bracket text, with the
  // cursor between [ and the quote.
  p.Press({"[", "a", "\"", "Undo"});
  EXPECT_EQ(p.doc().ScoreText, u"[\"");
  EXPECT_EQ(p.doc().CursorPos, 1);
  EXPECT_TRUE(p.doc().BracketTextEntry);
  // The [ and its quote came with one key, so one step removes both and ends the entry.
  p.Press({"Undo"});
  EXPECT_EQ(p.doc().ScoreText, u"");
  EXPECT_FALSE(p.doc().BracketTextEntry);
}

}  // namespace
}  // namespace ulvo
