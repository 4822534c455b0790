// Göçürme: the written notes moved by komas, spelled again with the eight
// accidentals and the Koma table, the key signature rebuilt; what the glyphs
// cannot give is reported; the played pitches move by exactly the interval.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "interchange/MidiFileReader.h"
#include "interchange/MidiFileWriter.h"
#include "music/KeyEntries.h"
#include "music/Pitch.h"
#include "music/PlaybackOrder.h"
#include "music/Transpose.h"

namespace ulvo::music {
namespace {

using namespace testing;

// Rast: Si a koma flat, Fa sharp.
const KeySignature RastKey = Key({{u'-', u'T'}, {u'#', u'f'}});
const std::u16string RastTune = u"4S8L8T4d4r/(4m4f)+4f-4r/4d8T8L2S!";

std::u16string KeyText(const KeySignature& key) {
  std::u16string out;
  for (const KeyEntry& e : KeyEntries(key)) {
    out += e.glyph;
    out += e.letter;
  }
  return out;
}

std::vector<int> Komas(std::u16string_view text, const KeySignature& key, const Tuning& tuning = {}) {
  std::vector<int> out;
  for (const Event& e : Notes(Read(text, key, tuning))) out.push_back(e.koma);
  return out;
}

TEST(Transpose, RespellsNotesAndKey) {
  struct Case {
    int komas;
    std::u16string text, key;
  };
  const std::vector<Case> cases = {
      {0, RastTune, u"-T#f"},
      // A whole tone up: Rast on La; Mi goes to Fa with the five-koma sharp.
      {9, u"4L8T8d4r4m/(*4f4s)+4s-4m/4r8d8T2L!", u"#d#s"},
      {-31, u"4D8R8M4F4S/(4L4T)b4T-4S/4F8M8R2D!", u"-m-T"},  // a fifth down: Rast on Do
      {22, u"4d8r8m4f4s/(4l4t)b4t-4s/4f8m8r2d!", u"-m-T"},   // a fourth up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.komas);
    const Transposition t = Transpose(RastTune, RastKey, {}, c.komas);
    EXPECT_EQ(std::string(t.text.begin(), t.text.end()), std::string(c.text.begin(), c.text.end()));
    const std::u16string key = KeyText(t.key);
    EXPECT_EQ(std::string(key.begin(), key.end()), std::string(c.key.begin(), c.key.end()));
    EXPECT_TRUE(t.unspelled.empty());
    // Every note sounds exactly the interval away.
    std::vector<int> moved = Komas(RastTune, RastKey);
    for (int& k : moved) k += c.komas;
    EXPECT_EQ(Komas(t.text, t.key), moved);
  }
}

TEST(Transpose, ThereAndBackGivesTheSameText) {
  int spelledBothWays = 0;
  for (const int komas : {1, 4, 5, 9, 13, 22, 31, 53, -4, -9, -22}) {
    SCOPED_TRACE(komas);
    const Transposition there = Transpose(RastTune, RastKey, {}, komas);
    if (!there.unspelled.empty() || !there.unspelledKey.empty()) continue;
    const Transposition back = Transpose(there.text, there.key, {}, -komas);
    EXPECT_EQ(back.text, RastTune);
    EXPECT_EQ(back.key, RastKey);
    ++spelledBothWays;
  }
  EXPECT_GE(spelledBothWays, 5);
}

TEST(Transpose, UnspellablePitchesKeepTheNearestAndAreReported) {
  // Sol plus one koma, moved a koma more: two komas above Sol, which no glyph
  // on any letter gives.
  const Transposition t = Transpose(u"4S/+4S4L", {}, {}, 1);
  ASSERT_EQ(t.unspelled.size(), 1u);
  EXPECT_EQ(t.unspelled[0].measure, 2);
  EXPECT_EQ(t.unspelled[0].wanted, 33);
  EXPECT_EQ(std::abs(t.unspelled[0].written - 33), 1);
  EXPECT_EQ(t.text.substr(static_cast<std::size_t>(t.unspelled[0].position - 1), 1), u"4");
  // The Koma table can make a pitch spellable: "+" on Sol worth two komas.
  EXPECT_EQ(Transpose(u"4S", {}, {}, 2).unspelled.size(), 1u);
  const Transposition tuned = Transpose(u"4S", {}, WithKoma(u"+S:+2"), 2);
  EXPECT_TRUE(tuned.unspelled.empty());
  EXPECT_EQ(tuned.text, u"+4S");
}

TEST(Transpose, PlayedKomasMoveByTheInterval) {
  using namespace interchange;
  for (const int komas : {9, 22, -31, 53}) {
    SCOPED_TRACE(komas);
    const Transposition t = Transpose(RastTune, RastKey, {}, komas);
    ASSERT_TRUE(t.unspelled.empty());
    const auto played = [](std::u16string_view text, const KeySignature& key) {
      const Music m = Read(text, key);
      const MidiFile file = ReadMidiFile(MidiFileBytes(Perform(m, PlaybackOrder(m), {})));
      std::vector<double> out;
      for (const SoundedNote& n : SoundedNotes(file)) out.push_back(n.Semitones());
      return out;
    };
    const std::vector<double> before = played(RastTune, RastKey);
    const std::vector<double> after = played(t.text, t.key);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k] - before[k], komas * 12.0 / 53.0, 0.001);
  }
}

TEST(Transpose, DegreeOfTheKarar) {
  EXPECT_EQ(KomasToDegree(RastTune, RastKey, {}, u'D'), -31);  // Rast (Sol) to Do
  EXPECT_EQ(KomasToDegree(u"", {}, {}, u'D'), 0);
}

}  // namespace
}  // namespace ulvo::music
