// The score text read as music: pitch in komas, ties and groups, time in
// ticks, syllable slots and text positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "music/GlyphsInUse.h"
#include "music/Pitch.h"

namespace ulvo::music {
namespace {

using namespace testing;

// One row holds a text and what each of its notes must come to. The glyphs need one character per
// note, because the test compares just the number of komas before it indexes both.
struct PitchCase {
  const char* what;
  std::u16string text;
  KeySignature key;
  std::u16string koma;
  std::vector<int> komas;       // of every note, in order
  std::u16string glyphs;        // the glyph in force of every note ("." for none)
};

// A written accidental and one from the key reach differently. In "#4F4F4f/4F" the sharp lifts
// both F from 22 to 26 until the bar, but f, an octave higher, stays at 22 + 53 = 75. A key entry,
// in contrast, changes its note name in every octave and comes back after each bar.
TEST(MusicReading, PitchOfEveryNoteInKomas) {
  const KeySignature flatSi = Key({{u'B', u'T'}});
  const std::vector<PitchCase> cases = {
      {"letters Q D L d x are F3 C4 A4 C5 G6", u"4Q4D4L4d4x", {}, u"", {-31, 0, 40, 53, 137}, u"....."},
      {"the eight accidentals on B4", u"$4T/*4T/#4T/+4T/=4T/-4T/b4T/B4T", {}, u"", {57, 54, 53, 50, 49, 48, 45, 44},
       u"$*#+=-bB"},
      {"an accidental holds for its staff position until the bar", u"#4F4F4f/4F", {}, u"", {26, 26, 75, 22},
       u"##.."},
      {"group marks, blank slots and beam breaks may stand before the note", u"b)@('4T", {}, u"", {45}, u"b"},
      {"an accidental before no note applies to nothing", u"#/4F#b4T", {}, u"", {22, 45}, u".b"},
      {"a grace note takes and gives the bar's accidental", u"#0F4F", {}, u"", {26, 26}, u"##"},
      {"the key holds in every octave and every bar", u"4T4t4Z/4T", flatSi, u"", {44, 97, -9, 44}, u"BBBB"},
      {"a written accidental replaces the key's", u"#4T4T/4T", flatSi, u"", {53, 53, 44}, u"##B"},
      {"the natural cancels the key until the bar, on its staff position", u"=4T4T4t/4T", flatSi, u"",
       {49, 49, 97, 44}, u"==BB"},
      {"a Koma entry holds in every octave, before notes and in the key", u"-4T-4t/4Z", Key({{u'-', u'T'}}),
       u"-T:-2", {47, 100, -6}, u"---"},
      {"a Koma entry leaves other glyphs and note names alone", u"b4T/-4M/#4F", {}, u"-T:-2 #F:+3",
       {45, 17, 25}, u"b-#"},
      {"the second note of a tie keeps the first one's pitch across the bar", u"#(4F/4F)4F", {}, u"",
       {26, 26, 22}, u"##."},
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Only notes are kept, so bars and stray marks in a text don't shift the index. The tempo
    // stays at its default because these cases check no times.
    const std::vector<Event> notes = Notes(Read(c.text, c.key, WithKoma(c.koma)));
    ASSERT_EQ(notes.size(), c.komas.size());
    for (std::size_t k = 0; k < notes.size(); ++k) {
      EXPECT_EQ(notes[k].koma, c.komas[k]) << "note " << k;
      // A glyph of 0 means none is in force and is shown as ".". A natural is a glyph of its own,
      // so "=" differs from "." although both give the same koma.
      EXPECT_EQ(notes[k].glyph == 0 ? u'.' : notes[k].glyph, c.glyphs[k]) << "note " << k;
    }
  }
}

TEST(MusicReading, PitchFacts) {
  // Koma 40 is the fixed point: key 69 at 440 Hz. An octave has 53 komas, so 53 fewer halve the
  // frequency to 220.
  EXPECT_DOUBLE_EQ(MidiSemitones(40, 0), 69.0);
  EXPECT_DOUBLE_EQ(Frequency(40, 0), 440.0);
  EXPECT_NEAR(Frequency(40 - 53, 0), 220.0, 1e-9);
  EXPECT_NEAR(MidiSemitones(0, 0), 69.0 - 40.0 * 12.0 / 53.0, 1e-12);  // C4 lies 40 komas under A4
  EXPECT_DOUBLE_EQ(MidiSemitones(31, 9), 69.0);  // an ahenk moves the sound, not the koma
}

// The flags string has one letter per note. Rests get none, so "(4S4?4S)" is expected as two
// letters.
struct GroupCase {
  std::u16string text;
  std::string flags;  // per note: t tie start, s tie stop, l legato, 3 triplet, - none
};

// What a "(" means is known only when its group closes: "(4S4S)" is a tie, while the same two
// notes closed by 3 are a triplet. Two notes that touch on one pitch make a tie, a bar between
// them included; a third note, a rest or a grace note in the group makes it a slur.
TEST(MusicReading, GroupsAreTiesSlursOrTriplets) {
  const std::vector<GroupCase> cases = {
      {u"(4S4S)", "ts"},
      {u"(4S/4S)4S", "ts-"},
      {u"(4S4L)", "ll"},
      {u"(4S4S4S)", "lll"},
      {u"(4S4?4S)", "ll"},     // a rest between: no tie
      {u"(0S4S)", "ll"},       // a grace note: no tie
      {u"(4S4S3", "33"},
      {u"4S(4L(4T4T)", "--ts"},  // the later "(" replaces the pending one
      {u"[a(b\"4S4S)", "--"},   // a "(" in a bracket text opens nothing
      {u"(4S4L)'(4L4T)", "llll"},
  };
  for (const GroupCase& c : cases) {
    // The characters are narrowed one by one for the trace, which keeps them readable because
    // these texts are plain ASCII.
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    std::string flags;
    // The first flag that is set gives the letter, so a note with several flags shows just one,
    // ties before slurs and slurs before triplets.
    for (const Event& e : Notes(Read(c.text)))
      flags += e.tieStart ? 't' : e.tieStop ? 's' : e.legato ? 'l' : e.triplet ? '3' : '-';
    EXPECT_EQ(flags, c.flags);
  }
}

// Each triple separates the written length from the sounding one. In {30, 480, 450} the note
// starts 30 ticks late after a grace note, keeps its written 480 and sounds for 450, so it still
// ends at 480.
struct TimeCase {
  const char* what;
  std::u16string text;
  int beatsPerMinute;
  std::vector<std::array<int, 3>> timing;  // tick, duration, sound of every note and rest
};

// A triplet takes two thirds of the written value: an eighth goes from 240 to 160, a dotted one
// from 360 to 240. Two grace notes before a sixty-fourth may take half of its 30 ticks together,
// 15 / 2 = 7 each, which leaves 30 - 14 = 16 for the note.
TEST(MusicReading, TimeInTicks) {
  const std::vector<TimeCase> cases = {
      {"the seven values", u"1S2S4S8S7S5S6S", 80,
       {{0, 1920, 1920}, {1920, 960, 960}, {2880, 480, 480}, {3360, 240, 240}, {3600, 120, 120},
        {3720, 60, 60}, {3780, 30, 30}}},
      {"rests, \"0?\" and \"6?\" are sixty-fourths", u"4?0?6?", 80, {{0, 480, 480}, {480, 30, 30}, {510, 30, 30}}},
      {"a dot", u"4S.8S2S.", 80, {{0, 720, 720}, {720, 240, 240}, {960, 1440, 1440}}},
      {"a triplet, a rest in it too", u"(8S8L8T3(4S8?4L3", 80,
       {{0, 160, 160}, {160, 160, 160}, {320, 160, 160}, {480, 320, 320}, {800, 160, 160}, {960, 320, 320}}},
      {"a dotted note in a triplet", u"(8S.7S8S3", 80, {{0, 240, 240}, {240, 80, 80}, {320, 160, 160}}},
      {"a grace note below 90 takes a sixty-fourth from the next note", u"0S4L", 89, {{0, 30, 30}, {30, 480, 450}}},
      {"from 90 on, a thirty-second", u"0S4L", 90, {{0, 60, 60}, {60, 480, 420}}},
      {"a bar between grace and note changes nothing", u"0S/4L4L", 80,
       {{0, 30, 30}, {30, 480, 450}, {480, 480, 480}}},
      {"grace notes before a short note share half of it", u"0S0R6L", 120, {{0, 7, 7}, {7, 7, 7}, {14, 30, 16}}},
      {"a grace note before a rest takes its own time", u"0S4?", 80, {{0, 30, 30}, {30, 480, 480}}},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The tempo matters even though times are in ticks: the length of a grace note changes at 90
    // beats a minute.
    const Music music = Read(c.text, {}, {}, c.beatsPerMinute);
    std::vector<std::array<int, 3>> timing;
    for (const Event& e : music.events)
      if (e.kind == EventKind::Note || e.kind == EventKind::Rest) timing.push_back({e.tick, e.duration, e.sound});
    EXPECT_EQ(timing, c.timing);
    // The end is counted from the sounding length. After a grace note the written one would give
    // 30 + 480 = 510 where the music ends at 480. The call to back() needs a note or rest in every
    // case.
    EXPECT_EQ(music.endTick, timing.back()[0] + timing.back()[2]);
  }
}

TEST(MusicReading, EventsCarryTheirKindPositionAndSyllableSlot) {
  // 12345678901234567890123456789
  // 4S0L4L(4T/4T)4?«[1. x"#4d.}]!
  const Music music = Read(u"4S0L4L(4T/4T)4?\u00AB[1. x\"#4d.}]!");
  // Both first and last are inclusive, and a syllable of -1 means the event has no slot.
  struct Expected {
    EventKind kind;
    int first, last, syllable;
  };
  const std::vector<Expected> expected = {
      {EventKind::Note, 1, 2, 0},          {EventKind::Note, 3, 4, -1},  // a grace note takes no slot
      {EventKind::Note, 5, 6, 1},          {EventKind::Note, 8, 9, 2},
      {EventKind::Bar, 10, 10, -1},        {EventKind::Note, 11, 12, -1},  // the tie's second note
      {EventKind::Rest, 14, 15, -1},       {EventKind::Sign, 16, 16, -1},
      {EventKind::BracketOpen, 17, 22, -1}, {EventKind::Note, 24, 26, 3},  // with its dot
      {EventKind::Bar, 27, 27, -1},        {EventKind::BracketClose, 28, 28, -1},
      {EventKind::Bar, 29, 29, -1},
  };
  // The checks below index the list by fixed numbers, so a wrong size has to stop the test here.
  ASSERT_EQ(music.events.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(music.events[k].kind, expected[k].kind);
    EXPECT_EQ(music.events[k].first, expected[k].first);
    EXPECT_EQ(music.events[k].last, expected[k].last);
    EXPECT_EQ(music.events[k].syllable, expected[k].syllable);
  }
  // Slots are numbered from 0 without gaps: the last note has slot 3, hence four in all.
  EXPECT_EQ(music.syllableSlots, 4);
  EXPECT_EQ(music.events[8].text, u"1. x");
  // The ending number comes from the start of the bracket text, while the text itself is kept
  // whole, without the bracket and the closing quote.
  EXPECT_EQ(music.events[8].ending, 1);
  EXPECT_EQ(music.events[10].bar, BarKind::RepeatEnd);
  EXPECT_EQ(music.events[12].bar, BarKind::Final);
  // The result is an index into the events, for the first one that starts past the given position:
  // after 2 comes the grace note at 3. Past the last event it is 13, the size of the list, so a
  // caller must check it before indexing.
  EXPECT_EQ(FirstEventAfter(music, 0), 0);
  EXPECT_EQ(FirstEventAfter(music, 2), 1);
  EXPECT_EQ(FirstEventAfter(music, 29), 13);
}

TEST(MusicReading, DamagedTextsReadWithoutFailing) {
  // A stray digit, a letter with no digit, characters of no alphabet, an
  // unclosed bracket text: only the whole notes before it are read.
  const std::vector<Event> notes = Notes(Read(u"9S4S8\"4L?xyz4T[abc4d"));
  // There is no fourth note because the unclosed bracket takes in the 4d at the end as part of its
  // text.
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].letter, u'S');
  EXPECT_EQ(notes[1].letter, u'L');
  EXPECT_EQ(notes[2].letter, u'T');
}

TEST(MusicReading, GlyphsInUseListKeyThenNotes) {
  const KeySignature key = Key({{u'B', u'T'}, {u'#', u'f'}});
  const Tuning segah = WithKoma(u"-m:-2");
  // The same key and tuning go into the reading and the listing below, so that the glyphs found
  // and the values reported for them belong together.
  const Music music = Read(u"4T-4M=4T4M/-4m4F", key, segah);
  const std::vector<GlyphUse> uses = GlyphsInUse(music, key, segah);
  // A glyph on a note name is listed once, whatever the octave or the number of notes. The first
  // 4T and the last 4F only repeat the key's B and #, and the "-" on m after the bar repeats the
  // one on M, so the notes add just "-" and "=".
  ASSERT_EQ(uses.size(), 4u);
  EXPECT_EQ(uses[0].glyph, u'B');
  EXPECT_EQ(uses[0].noteName, 6);
  EXPECT_EQ(uses[0].value, -5);
  EXPECT_EQ(uses[1].glyph, u'#');
  EXPECT_EQ(uses[1].noteName, 3);
  EXPECT_EQ(uses[2].glyph, u'-');
  EXPECT_EQ(uses[2].letter, u'M');  // first met on M, the entry's letter m is the same note name
  // The Koma entry's -2 replaces the -1 that "-" has on Mi in the table, and ownValue records that
  // it did.
  EXPECT_EQ(uses[2].value, -2);
  EXPECT_TRUE(uses[2].ownValue);
  EXPECT_EQ(uses[3].glyph, u'=');
}

}  // namespace
}  // namespace ulvo::music
