// The code alphabets, the alphabet lookup and the token steps.
#include <gtest/gtest.h>

#include "score/Alphabets.h"
#include "score/Document.h"
#include "score/TokenSteps.h"

namespace ulvo {
namespace {

struct IndexCase {
  std::u16string ch;
  std::u16string_view alphabet;
  bool found;
  int16_t position;
};

TEST(IndexIn, FindsOneBasedPositionOrLengthPlusOne) {
  const IndexCase cases[] = {
      {u"T", PitchLetters, true, 11},   {u"Q", PitchLetters, true, 1},
      {u"x", PitchLetters, true, 23},   {u"9", DurationDigits, false, 9},
      {u"0", DurationDigits, true, 8},  {u"B", AccidentalSymbols, true, 8},
      {u"b", AccidentalSymbols, true, 7}, {u"", PitchLetters, false, 24},
      {u"TT", PitchLetters, false, 24}, {u"\"", GroupSymbols, true, 2},
      {u"3", GroupSymbols, true, 6},    {u"\u00BB", SignSymbols, true, 2},
      {u"d", PitchLetters, true, 12},   {u"D", PitchLetters, true, 5},
  };
  for (const auto& c : cases) {
    int16_t position = -7;
    EXPECT_EQ(IndexIn(c.ch, c.alphabet, position), c.found) << std::string(c.ch.begin(), c.ch.end());
    EXPECT_EQ(position, c.position) << std::string(c.ch.begin(), c.ch.end());
  }
}

TEST(Alphabets, AreDisjointAndOfTheRightSize) {
  EXPECT_EQ(PitchLetters.size(), 23u);
  EXPECT_EQ(DurationDigits.size(), 8u);
  EXPECT_EQ(BarSymbols.size(), 5u);
  EXPECT_EQ(AccidentalSymbols.size(), 8u);
  EXPECT_EQ(GroupSymbols.size(), 6u);
  EXPECT_EQ(SignSymbols.size(), 3u);
  const std::u16string_view all[] = {PitchLetters, DurationDigits, BarSymbols, AccidentalSymbols,
                                     SignSymbols};
  for (std::size_t a = 0; a < std::size(all); ++a)
    for (std::size_t b = a + 1; b < std::size(all); ++b)
      for (char16_t c : all[a]) EXPECT_FALSE(IsIn(c, all[b]));
  // "3" is a group mark and a digit of no duration; the duration digits lack it.
  EXPECT_FALSE(IsDurationDigit(u'3'));
}

struct StepCase {
  std::u16string text;
  int from;
  bool right;
  int to;
};

TEST(TokenSteps, StepWholeTokens) {
  const std::u16string bracket = u"[ab\"4S";
  const StepCase cases[] = {
      {u"4S4L", 0, true, 2},  {u"4S4L", 2, true, 4},  {u"4S4L", 4, false, 2},
      {u"4S4L", 2, false, 0}, {bracket, 0, true, 4},  {bracket, 4, true, 6},
      {bracket, 4, false, 0}, {u"4S.", 3, false, 2},  {u"#4S", 3, false, 1},
      {u"#4S", 1, false, 0},  {u"8?", 0, true, 2},    {u"(4S)", 0, true, 1},
      // A step that lands on the last character does not look at it.
      {u"/4", 0, true, 1},    {u"/4", 1, true, 2},
  };
  for (const auto& c : cases) {
    int p = c.from;
    if (c.right) BirAdimSaga(c.text, p);
    else BirAdimSola(c.text, p);
    EXPECT_EQ(p, c.to) << (c.right ? "right" : "left") << " from " << c.from;
  }
}

TEST(TokenSteps, DamagedBracketTextsStayInsideTheText) {
  // A "[" without its closing quote: the step runs to the end and stops.
  int p = 2;
  BirAdimSaga(u"4S[abc", p);
  EXPECT_EQ(p, 6);
  // A quote without a "[" before it is a token of its own: Backspace over it
  // never takes the rest of the score along.
  p = 5;
  BirAdimSola(u"4S4L\"", p);
  EXPECT_EQ(p, 4);
  p = 1;
  BirAdimSola(u"\"", p);
  EXPECT_EQ(p, 0);
  // Nor one that follows a whole bracket opening and some notes.
  p = 8;
  BirAdimSola(u"[a\"4S4L\"", p);
  EXPECT_EQ(p, 7);
  // Stepping from the end and from the start of an empty text.
  p = 0;
  BirAdimSola(u"", p);
  EXPECT_EQ(p, 0);
  p = 0;
  BirAdimSaga(u"", p);
  EXPECT_EQ(p, 1);
}

TEST(Document, LineSlotsFollowTheKeySignature) {
  Document doc;
  doc.KeySignature.Last = -1;
  doc.UpdateLineSlots();
  EXPECT_EQ(doc.LineSlots, 40);
  doc.KeySignature.Last = 2;
  doc.UpdateLineSlots();
  EXPECT_EQ(doc.LineSlots, 37);
  doc.KeySignature.Last = 6;
  doc.UpdateLineSlots();
  EXPECT_EQ(doc.LineSlots, 33);
  doc.ScoreText = u"4S";
  EXPECT_EQ(doc.At(0), NoChar);
  EXPECT_EQ(doc.At(1), u'4');
  EXPECT_EQ(doc.At(3), NoChar);
}

}  // namespace
}  // namespace ulvo
