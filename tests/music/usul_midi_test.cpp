// The usul heard: its strokes on the drum channel of the MIDI file, one cycle
// per usul cycle, restarting at a change; and changes of time signature and
// tempo written where their bars are played.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MusicFixtures.h"
#include "interchange/MidiFileReader.h"
#include "interchange/MidiFileWriter.h"

namespace ulvo::interchange {
namespace {

using namespace music::testing;

MidiFile Written(std::u16string_view text, TimeSignature time, std::u16string usul, bool percussion) {
  const music::Music m = Read(text);
  PlaySettings settings;
  settings.time = time;
  settings.tempo = {80, time.BeatUnit};
  settings.usul = std::move(usul);
  settings.usulPercussion = percussion;
  const MidiFile file = ReadMidiFile(MidiFileBytes(Perform(m, music::PlaybackOrder(m), settings)));
  EXPECT_TRUE(file.ok) << file.error;
  return file;
}

// The drum strokes as "tick:D" (düm) or "tick:T" (tek and kâ).
std::vector<std::string> Strokes(const MidiFile& file) {
  std::vector<std::string> out;
  for (const SoundedNote& n : SoundedNotes(file)) {
    if (n.channel != DrumChannel) continue;
    out.push_back(std::to_string(n.tick) + (n.key == DumKey ? ":D" : n.key == TekKey ? ":T" : ":?"));
  }
  return out;
}

using Ticks = std::vector<std::string>;

TEST(UsulPercussion, OneCyclePerCycle) {
  const std::u16string aksak = u"8S8S8S8S8S8S8S8S8S/8S8S8S8S8S8S8S8S8S";
  // Aksak 9/8: düm te ke düm tek tek on the eighths 0 2 3 4 6 8, twice.
  EXPECT_EQ(Strokes(Written(aksak, {9, 8}, u"Aksak", true)),
            (Ticks{"0:D", "480:T", "720:T", "960:D", "1440:T", "1920:T",  //
                   "2160:D", "2640:T", "2880:T", "3120:D", "3600:T", "4080:T"}));
  // Off by default, and nothing for Serbest or a name the table lacks.
  EXPECT_TRUE(Strokes(Written(aksak, {9, 8}, u"Aksak", false)).empty());
  EXPECT_TRUE(Strokes(Written(aksak, {9, 8}, u"Serbest", true)).empty());
  EXPECT_TRUE(Strokes(Written(aksak, {9, 8}, u"Bilinmez", true)).empty());
  // Ağıraksak is Aksak in quarters; "Aksak (9/4)" reads as Aksak in a 9/4 bar.
  EXPECT_EQ(Strokes(Written(u"2S2S2S2S4S", {9, 4}, u"Aksak", true)),
            (Ticks{"0:D", "960:T", "1440:T", "1920:D", "2880:T", "3840:T"}));
  // A pickup plays the end of the cycle: Sofyan's te ke before the bar.
  EXPECT_EQ(Strokes(Written(u"4S4S/4S4S4S4S", {4, 4}, u"Sofyan", true)),
            (Ticks{"0:T", "480:T", "960:D", "1920:T", "2400:T"}));
}

TEST(UsulPercussion, ACycleOverSeveralBarsAndAChangeOfUsul) {
  // Düyek over two 4/8 bars goes on across the bar line.
  EXPECT_EQ(Strokes(Written(u"8S8S8S8S/8S8S8S8S", {4, 8}, u"Düyek", true)),
            (Ticks{"0:D", "240:T", "720:T", "960:D", "1440:T"}));
  // Sofyan, then Nimsofyan from the change on, its cycle from the change.
  EXPECT_EQ(Strokes(Written(u"4S4S4S4S/[§2/4 Nimsofyan\"]4S4S/4S4S", {4, 4}, u"Sofyan", true)),
            (Ticks{"0:D", "960:T", "1440:T", "1920:D", "2400:T", "2880:D", "3360:T"}));
}

std::vector<std::pair<int, std::string>> Metas(const MidiFile& file, uint8_t type) {
  std::vector<std::pair<int, std::string>> out;
  for (const MidiFileEvent& e : file.events)
    if (e.status == 0xFF && e.data1 == type) out.emplace_back(e.tick, e.data);
  return out;
}

TEST(MeterChanges, TimeSignatureAndTempoWhereTheBarIsPlayed) {
  const MidiFile file = Written(u"{4S4S4S4S/[§9/8 Aksak =120\"]8S8S8S8S8S8S8S8S8S}", {4, 4}, u"", false);
  // 4/4 at the start, 9/8 at each playing of the second bar, 4/4 again at the repeat.
  const auto times = Metas(file, 0x58);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[0], (std::pair<int, std::string>{0, std::string("\x04\x02\x18\x08", 4)}));
  EXPECT_EQ(times[1], (std::pair<int, std::string>{1920, std::string("\x09\x03\x18\x08", 4)}));
  EXPECT_EQ(times[2].first, 1920 + 2160);
  EXPECT_EQ(times[3].first, 1920 + 2160 + 1920);
  const auto tempos = Metas(file, 0x51);
  ASSERT_EQ(tempos.size(), 2u);  // 120 eighths a minute from the mark, kept on the repeat
  EXPECT_EQ(tempos[1], (std::pair<int, std::string>{1920, std::string("\x0F\x42\x40", 3)}));
  // A score without marks writes no changes.
  EXPECT_EQ(Metas(Written(u"4S4S4S4S/4S", {4, 4}, u"", false), 0x58).size(), 1u);
}

TEST(MeterChanges, TempoMapFollowsTheChange) {
  const music::Music m = Read(u"4S4S4S4S/[§4/4 =160\"]4S4S4S4S");
  PlaySettings settings;
  settings.time = {4, 4};
  settings.tempo = {80, 4};
  const Performance p = Perform(m, music::PlaybackOrder(m), settings);
  EXPECT_DOUBLE_EQ(MicrosecondsAt(p, 1920), 3e6);        // four quarters at 80
  EXPECT_DOUBLE_EQ(MicrosecondsAt(p, 3840), 3e6 + 1.5e6);  // four at 160
}

}  // namespace
}  // namespace ulvo::interchange
