// Long random key sequences: after every key the cursor stands on a token
// boundary inside the text, the text keeps its form and fits the page (the
// page-full take-back leaves nothing that overflows); undoing everything
// gives back the text the typing began with.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "walk/DrawScore.h"
#include "edit/Editor.h"
#include "edit/KeyNames.h"
#include "score/TextChecks.h"
#include "score/Utf.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

// What the random typist presses: every code character, some that mean
// nothing, and the editing keys; notes and arrows more often than the rest.
std::vector<std::string> KeyPool() {
  std::vector<std::string> pool;
  const std::u16string_view typed[] = {PitchLetters, DurationDigits, BarSymbols, AccidentalSymbols, GroupSymbols,
                                       u" ?.,\\sox@a%\u00E9\u015F\u4E2D\u00AB\t\x1b"};
  for (auto alphabet : typed)
    for (char16_t c : alphabet) pool.push_back(U16ToUtf8(std::u16string(1, c)));
  for (char16_t c : PitchLetters.substr(5, 12)) pool.push_back(U16ToUtf8(std::u16string(1, c)));
  for (const char* key : {"[", "\"", "(", ")"})
    for (int k = 0; k < 3; ++k) pool.emplace_back(key);
  for (const char* key : {"Left", "Right", "Up", "Down", "Backspace", "Delete", "Undo", "Redo"})
    for (int k = 0; k < 4; ++k) pool.emplace_back(key);
  return pool;
}

// Whether the text, laid out afresh on a page of its own, runs past the last
// system.
bool Overflows(const Document& doc) {
  testing::TestPage fresh;
  fresh.doc.ScoreText = doc.ScoreText;
  fresh.doc.KeySignature = doc.KeySignature;
  fresh.doc.UpdateLineSlots();
  DrawScore(fresh.layout);
  return fresh.layout.walk.PageFull;
}

// A text read from a file may already overflow the page; then the keys that
// leave it so, and undo back to it, are let be.
void TypeAtRandom(unsigned seed, const std::u16string& start, int keys) {
  testing::TestPage page;
  page.Set(start, 0);
  DrawScore(page.layout);
  const bool startedOverFull = page.layout.walk.PageFull;
  bool overFull = startedOverFull;
  Editor editor(page.layout);
  const std::vector<std::string> pool = KeyPool();
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::string pressed;
  for (int n = 0; n < keys; ++n) {
    const std::string& key = pool[pick(random)];
    pressed += key + " ";
    const std::string before = U16ToUtf8(page.doc.ScoreText) + " at " + std::to_string(page.doc.CursorPos);
    PressKey(editor, key);
    page.ClearCalls();
    const Document& d = page.doc;
    ASSERT_TRUE(d.CursorPos >= 0 && d.CursorPos <= d.Length()) << pressed;
    ASSERT_TRUE(IsOnTokenBoundary(d)) << U16ToUtf8(d.ScoreText) << " at " << d.CursorPos << "\nkeys " << pressed;
    ASSERT_TRUE(IsWellFormedScore(d.ScoreText)) << U16ToUtf8(d.ScoreText) << "\nkeys " << pressed;
    const bool mayOverflow = overFull || ((key == "Undo" || key == "Redo") && startedOverFull);
    overFull = Overflows(d);
    ASSERT_TRUE(mayOverflow || (!page.layout.walk.PageFull && !overFull))
        << "before " << before << "\nafter " << U16ToUtf8(d.ScoreText) << " at " << d.CursorPos << "\nkeys " << pressed;
  }
  while (editor.CanUndo()) editor.Undo();
  EXPECT_EQ(U16ToUtf8(page.doc.ScoreText), U16ToUtf8(start));
}

TEST(RandomTyping, KeepsTheCursorAndTheTextInShape) {
  TypeAtRandom(1, u"", 1500);
  TypeAtRandom(2, u"", 1500);
  TypeAtRandom(3, u"#4S(8L8M)'[1.\"4F]/4?", 1500);
}

TEST(RandomTyping, KeepsTheTextOnThePage) {
  std::u16string nearlyFull;
  for (int n = 0; n < 470; ++n) nearlyFull += n % 2 ? u"8S" : u"4L";
  TypeAtRandom(4, nearlyFull, 1500);
  // Over-full from the start, as a hand-edited file can be.
  TypeAtRandom(5, nearlyFull + nearlyFull.substr(0, 40), 1500);
}

}  // namespace
}  // namespace ulvo
