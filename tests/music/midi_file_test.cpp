// The Standard MIDI File written from a score, decoded again: every note on
// its koma pitch (nearest key and bend, within a tenth of a cent) at its
// tick, on a channel that is never the drums' and never bent while it sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "interchange/MidiFileReader.h"
#include "interchange/MidiFileWriter.h"
#include "music/Pitch.h"

namespace ulvo::interchange {
namespace {

using namespace music::testing;

// The input of one run through the writer. Each field after the text has a default, so a case
// names just what it changes. An empty koma parses to no entries, and ahenk goes to the play
// settings, not into the tuning the text is read with.
struct Score {
  std::u16string text;
  KeySignature key{};
  std::u16string koma{};
  int ahenk = 0;
  int beatsPerMinute = 80;
};

// Runs the whole chain: text to events, events to playing order, that to a performance, then to
// bytes and back. The tempo is handed over twice because reading needs it for the length of grace
// notes and the performance needs it for the speed. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value, so a failed reading is still returned to the
// caller.
MidiFile WriteAndRead(const Score& s, int program = 0) {
  const music::Music m = Read(s.text, s.key, WithKoma(s.koma), s.beatsPerMinute);
  PlaySettings settings;
  settings.ahenk = s.ahenk;
  settings.tempo = {s.beatsPerMinute, 4};
  settings.program = program;
  const MidiFile file = ReadMidiFile(MidiFileBytes(Perform(m, music::PlaybackOrder(m), settings)));
  EXPECT_TRUE(file.ok) << file.error;
  return file;
}

// The koma is the written pitch, before any ahenk. The ticks count 480 to a quarter, and end is
// the tick where the sound stops, so notes that follow without a gap share that number.
struct Sounding {
  int koma, tick, end;
};

// The notes are listed as they sound, not as they are written: a tie is one entry, a repeated
// passage appears once per pass, and a rest shows only as a gap between ticks.
struct Case {
  const char* what;
  Score score;
  std::vector<Sounding> notes;
};

// B takes five komas off Si: 49 becomes 44 on T, and an octave of 53 komas either way gives 97 on
// t and -9 on Z.
const KeySignature FlatSi = Key({{u'B', u'T'}});

TEST(MidiFile, NotesSoundOnTheirKomasAtTheirTicks) {
  const std::vector<Case> cases = {
      {"every accidental",
       {u"$4T*4T#4T+4T=4T-4T/b4T B4T"},
       {{57, 0, 480}, {54, 480, 960}, {53, 960, 1440}, {50, 1440, 1920}, {49, 1920, 2400}, {48, 2400, 2880},
        {45, 2880, 3360}, {44, 3360, 3840}}},
      {"the key in every octave and bar; the natural until the bar",
       {u"4T4t4Z/4T=4T4T/4t", FlatSi},
       {{44, 0, 480}, {97, 480, 960}, {-9, 960, 1440}, {44, 1440, 1920}, {49, 1920, 2400}, {49, 2400, 2880},
        {97, 2880, 3360}}},
      {"a Koma entry, before notes and in the key",
       {u"-4T4T4t/-4m", Key({{u'-', u't'}}), u"-T:-2"},
       {{47, 0, 480}, {47, 480, 960}, {100, 960, 1440}, {70, 1440, 1920}}},
      {"Ahenk nine komas down", {u"4L4d", {}, u"", -9}, {{40, 0, 480}, {53, 480, 960}}},
      {"just under half a semitone above a key", {u"4L4D", {}, u"", 11}, {{40, 0, 480}, {0, 480, 960}}},
      {"just under half a semitone below a key", {u"4L4x", {}, u"", -11}, {{40, 0, 480}, {137, 480, 960}}},
      {"the other side of the edges", {u"4L4R", {}, u"", 42}, {{40, 0, 480}, {9, 480, 960}}},
      {"a tie across a bar sounds once, on the first note's pitch",
       {u"#(4F/4F)4F"},
       {{26, 0, 960}, {22, 960, 1440}}},
      {"a slur changes nothing", {u"(4S4L)"}, {{31, 0, 480}, {40, 480, 960}}},
      {"a triplet", {u"(8S8L8T3"}, {{31, 0, 160}, {40, 160, 320}, {49, 320, 480}}},
      {"a dot", {u"4S.8L"}, {{31, 0, 720}, {40, 720, 960}}},
      {"rests", {u"4S4?8?4L"}, {{31, 0, 480}, {40, 1200, 1680}}},
      {"a grace note below 90", {u"0S4L", {}, u"", 0, 80}, {{31, 0, 30}, {40, 30, 480}}},
      {"a grace note from 90", {u"0S4L", {}, u"", 0, 90}, {{31, 0, 60}, {40, 60, 480}}},
      {"repeats and endings",
       {u"{4S[1.\"4L}][2.\"4T]4d"},
       {{31, 0, 480}, {40, 480, 960}, {31, 960, 1440}, {49, 1440, 1920}, {53, 1920, 2400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The sizes must agree before the loop, which indexes both lists with the same k.
    const std::vector<SoundedNote> notes = SoundedNotes(WriteAndRead(c.score));
    ASSERT_EQ(notes.size(), c.notes.size());
    for (std::size_t k = 0; k < notes.size(); ++k) {
      SCOPED_TRACE(k);
      const SoundedNote& n = notes[k];
      // The ahenk joins the expected pitch here. Koma 40 at ahenk -9 is 69 - 9 * 12 / 53 = 66.96,
      // so key 67 bent down by about 3.8 cents.
      const double exact = music::MidiSemitones(c.notes[k].koma, c.score.ahenk);
      // The factor 100 turns semitones into cents. With 8192 bend steps for 200 cents, one step is
      // about 0.024 cents, so rounding to a step stays well inside the tolerance.
      EXPECT_LT(std::abs(n.Semitones() - exact) * 100, 0.1);
      EXPECT_EQ(n.key, static_cast<int>(std::lround(exact)));  // the nearest key
      EXPECT_EQ(n.tick, c.notes[k].tick);
      EXPECT_EQ(n.endTick, c.notes[k].end);
      // A bend value has no size in cents until the range is set, so the file has to set it before
      // the note for the pitch above to hold on a synthesizer.
      EXPECT_TRUE(n.bendRangeSet);
      EXPECT_EQ(n.bendRangeCents, 200);
      // Channels count from 0 here, so 9 is the one General MIDI keeps for percussion.
      EXPECT_NE(n.channel, 9);
      // A bend acts on the whole channel, so changing it under a held note would slide that note
      // too.
      EXPECT_FALSE(n.bentWhileSounding);
    }
  }
}

TEST(MidiFile, TheEdgeCasesLieNearHalfASemitone) {
  // The cases above at Ahenk ±11 and 42 bend by almost ±50 cents.
  for (const int komas : {11, -11, 42}) {
    // The remainder goes to the nearest multiple of 100 and keeps its sign: 11 komas are 249.06
    // cents, which leaves 49.06, while 42 komas are 950.94, which leaves -49.06.
    const double cents = std::remainder(komas * 1200.0 / 53.0, 100.0);
    EXPECT_GT(std::abs(cents), 49.0) << komas;
  }
}

TEST(MidiFile, NotesRotateOverEveryChannelButTheDrums) {
  // Seventeen notes, each a koma above the last: every channel's bend
  // differs from the one it had.
  std::u16string text;
  // The pitch alternates between 41 and 40 komas. There is no bar in the text, so the "=" is
  // needed to end the "+" before it on the same staff position.
  for (int k = 0; k < 17; ++k) text += (k % 2 == 0) ? u"+8L" : u"=8L";
  const std::vector<SoundedNote> notes = SoundedNotes(WriteAndRead({text}, 73));
  ASSERT_EQ(notes.size(), 17u);
  // Fifteen channels are left without 9. That number is odd, so the sixteenth note, at 40 komas,
  // returns to channel 0, which last held 41 and must be bent anew.
  const std::vector<int> channels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 0, 1};
  for (std::size_t k = 0; k < notes.size(); ++k) {
    EXPECT_EQ(notes[k].channel, channels[k]);
    EXPECT_EQ(notes[k].program, 73);
    EXPECT_FALSE(notes[k].bentWhileSounding);
    EXPECT_NEAR(notes[k].Semitones(), music::MidiSemitones(k % 2 == 0 ? 41 : 40, 0), 0.001);
  }
}

TEST(MidiFile, TempoAndTimeAtTheStart) {
  // The text is read at the fixture's default tempo. What the file says comes from the settings
  // given to the performance.
  const music::Music m = Read(u"4S");
  PlaySettings settings;
  settings.tempo = {120, 8};
  settings.time = {6, 8};
  const MidiFile file = ReadMidiFile(MidiFileBytes(Perform(m, music::PlaybackOrder(m), settings)));
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.format, 0);
  EXPECT_EQ(file.division, 480);
  EXPECT_EQ(FirstTempo(file), 1000000);  // 120 eighths a minute: a quarter a second
  bool timeSignature = false;
  // The four bytes hold the numerator 6, the denominator as a power of two (3 for 8), 24 MIDI
  // clocks to a click and 8 thirty-seconds to a quarter. Each further time signature overwrites
  // the flag, so the last one decides.
  for (const MidiFileEvent& e : file.events)
    if (e.status == 0xFF && e.data1 == 0x58) timeSignature = e.data == std::string("\x06\x03\x18\x08", 4);
  EXPECT_TRUE(timeSignature);
  // Settings left at their defaults play 80 quarters a minute: 60,000,000 / 80 = 750,000.
  EXPECT_EQ(FirstTempo(ReadMidiFile(MidiFileBytes(Perform(m, music::PlaybackOrder(m), {})))), 750000);
}

// MIDI holds at most 16,777,215 microseconds a quarter whatever its division:
// a slower quarter (a short beat at a slow tempo) is written faster with its
// ticks stretched to match, so that the file lasts as long as the
// performance (and the WAV made from it).
TEST(MidiFile, LastsAsLongAsThePerformanceAtAnyTempo) {
  const music::Music m = Read(u"4S8L8T/2d");
  // The first two tempos fit the limit and the last two pass it. At 20 sixty-fourths a minute a
  // quarter lasts 16 / 20 of a minute, or 48,000,000 microseconds; with thirty-seconds it lasts
  // 24,000,000.
  for (const music::Tempo tempo : {music::Tempo{80, 4}, music::Tempo{20, 16}, music::Tempo{20, 32}, music::Tempo{20, 64}}) {
    PlaySettings settings;
    settings.tempo = tempo;
    const Performance performance = Perform(m, music::PlaybackOrder(m), settings);
    const MidiFile file = ReadMidiFile(MidiFileBytes(performance));
    ASSERT_TRUE(file.ok) << file.error;
    ASSERT_FALSE(file.events.empty());
    EXPECT_LE(FirstTempo(file), 0xFFFFFF);
    // The tick of the last event stands for the end of the file. The tempo and division are the
    // file's own, because both the tempo and the ticks may differ from those of the performance.
    const double seconds = 1e-6 * file.events.back().tick * FirstTempo(file) / file.division;
    const double performed = 1e-6 * performance.endTick * performance.microsecondsPerQuarter / music::TicksPerQuarter;
    EXPECT_NEAR(seconds, performed, 0.001) << tempo.beatsPerMinute << " a minute of 1/" << tempo.beatUnit;
  }
}

// The centre is 8192 and a semitone is 4096 steps: 69.49 bends by 0.49 * 4096 = 2007 to 10199, and
// 69.51 bends down from key 70 to 6185. Keys end at 127, so 127.6 stays there with a bend of more
// than half a semitone, 2458 steps up.
TEST(MidiFile, NearestKeyAndBend) {
  const std::vector<std::pair<double, KeyAndBend>> cases = {
      {69.0, {69, 8192}},  {69.49, {69, 10199}}, {69.51, {70, 6185}},
      {68.5001, {69, 6144}}, {0.0, {0, 8192}},    {127.6, {127, 10650}},
  };
  for (const auto& [semitones, expected] : cases) {
    const KeyAndBend got = NearestKeyAndBend(semitones);
    EXPECT_EQ(got.key, expected.key) << semitones;
    EXPECT_EQ(got.bend, expected.bend) << semitones;
  }
}

TEST(MidiFile, ReaderTakesRunningStatusAndSeveralTracks) {
  // Format 1: a tempo track and a track whose second note-on and its
  // note-offs (note-ons of velocity 0) use running status.
  const std::string bytes = std::string("MThd\0\0\0\x06\0\x01\0\x02\x00\x60", 14) +
                            std::string("MTrk\0\0\0\x0B\0\xFF\x51\x03\x07\xA1\x20\0\xFF\x2F\0", 19) +
                            std::string("MTrk\0\0\0\x11\0\x91\x3C\x40\x60\x3C\0\0\x3E\x40\x60\x3E\0\0\xFF\x2F\0", 25);
  // The explicit lengths above keep the zero bytes inside the strings, which would otherwise end
  // at the first one.
  const MidiFile file = ReadMidiFile(bytes);
  ASSERT_TRUE(file.ok) << file.error;
  EXPECT_EQ(file.format, 1);
  EXPECT_EQ(file.division, 96);
  EXPECT_EQ(FirstTempo(file), 500000);
  const std::vector<SoundedNote> notes = SoundedNotes(file);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].channel, 1);
  EXPECT_EQ(notes[0].key, 60);
  EXPECT_EQ(notes[0].endTick, 96);
  EXPECT_EQ(notes[1].key, 62);
  EXPECT_EQ(notes[1].tick, 96);
  EXPECT_EQ(notes[1].endTick, 192);
  // This track sends no bend range, so the flag has to stay false.
  EXPECT_FALSE(notes[0].bendRangeSet);
  // Five bytes fewer take away the end-of-track event and the last velocity, so the second track
  // is shorter than the 17 bytes its header announces.
  EXPECT_FALSE(ReadMidiFile(bytes.substr(0, bytes.size() - 5)).ok);
  EXPECT_FALSE(ReadMidiFile("RIFF").ok);
}

}  // namespace
}  // namespace ulvo::interchange
