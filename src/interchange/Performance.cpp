#include "interchange/Performance.h"

#include <algorithm>
#include <cmath>

#include "music/Pitch.h"

namespace ulvo::interchange {

namespace {

constexpr int RotatedChannels = 15;
constexpr uint8_t NoteOff = 0x80;
constexpr uint8_t NoteOn = 0x90;
constexpr uint8_t Control = 0xB0;
constexpr uint8_t Program = 0xC0;
constexpr uint8_t PitchBend = 0xE0;

// One sound: a note, or tied notes as one.
struct Sound {
  int tick = 0;
  int end = 0;
  KeyAndBend pitch;
};

uint8_t Byte(int v) { return static_cast<uint8_t>(v & 0x7F); }

// Program, then the pitch-bend range by RPN 0 (and the RPN closed again).
void SetUpChannel(std::vector<MidiMessage>& out, int channel, int program) {
  const auto ch = static_cast<uint8_t>(channel);
  out.push_back({0, static_cast<uint8_t>(Program | ch), Byte(program), 0});
  const uint8_t rpn[][2] = {{101, 0}, {100, 0}, {6, BendRangeSemitones}, {38, 0}, {101, 127}, {100, 127}};
  for (const auto& cc : rpn) out.push_back({0, static_cast<uint8_t>(Control | ch), cc[0], cc[1]});
}

std::vector<Sound> Sounds(const music::Music& music, const std::vector<music::PlayedEvent>& order, int ahenk,
                          std::vector<SoundingMark>& marks) {
  std::vector<Sound> sounds;
  bool tieOpen = false;  // the last sound goes on into a tied note
  for (const music::PlayedEvent& p : order) {
    const music::Event& e = music.events[static_cast<std::size_t>(p.event)];
    const bool note = e.kind == music::EventKind::Note;
    if (!note && e.kind != music::EventKind::Rest) continue;
    marks.push_back({p.tick, p.event, e.first, e.last});
    if (!note || e.sound <= 0) {
      tieOpen = false;
      continue;
    }
    if (e.tieStop && tieOpen) {
      sounds.back().end = p.tick + e.sound;
    } else {
      sounds.push_back({p.tick, p.tick + e.sound, NearestKeyAndBend(music::MidiSemitones(e.koma, ahenk))});
    }
    tieOpen = e.tieStart;
  }
  return sounds;
}

}  // namespace

KeyAndBend NearestKeyAndBend(double semitones) {
  KeyAndBend out;
  out.key = std::clamp(static_cast<int>(std::lround(semitones)), 0, 127);
  const double rest = semitones - out.key;
  out.bend = std::clamp(BendCentre + static_cast<int>(std::lround(rest / BendRangeSemitones * BendCentre)), 0, 16383);
  return out;
}

int RotationChannel(int noteIndex) {
  const int k = noteIndex % RotatedChannels;
  return k < DrumChannel ? k : k + 1;
}

Performance Perform(const music::Music& music, const std::vector<music::PlayedEvent>& order,
                    const PlaySettings& settings) {
  Performance out;
  out.microsecondsPerQuarter = music::MicrosecondsPerQuarter(settings.tempo);
  out.time = settings.time;
  const std::vector<Sound> sounds = Sounds(music, order, settings.ahenk, out.marks);
  const int used = std::min(static_cast<int>(sounds.size()), RotatedChannels);
  for (int k = 0; k < used; ++k) SetUpChannel(out.messages, RotationChannel(k), settings.program);
  std::vector<int> bends(16, -1);
  for (std::size_t k = 0; k < sounds.size(); ++k) {
    const Sound& s = sounds[k];
    const int channel = RotationChannel(static_cast<int>(k));
    const auto ch = static_cast<uint8_t>(channel);
    // The sound before ends no later than this one starts.
    if (k > 0) {
      const Sound& before = sounds[k - 1];
      out.messages.push_back({before.end, static_cast<uint8_t>(NoteOff | RotationChannel(static_cast<int>(k - 1))),
                              Byte(before.pitch.key), 64});
    }
    if (bends[static_cast<std::size_t>(channel)] != s.pitch.bend) {
      out.messages.push_back({s.tick, static_cast<uint8_t>(PitchBend | ch), Byte(s.pitch.bend), Byte(s.pitch.bend >> 7)});
      bends[static_cast<std::size_t>(channel)] = s.pitch.bend;
    }
    out.messages.push_back({s.tick, static_cast<uint8_t>(NoteOn | ch), Byte(s.pitch.key), Byte(std::clamp(settings.velocity, 1, 127))});
  }
  if (!sounds.empty()) {
    const Sound& last = sounds.back();
    out.messages.push_back({last.end, static_cast<uint8_t>(NoteOff | RotationChannel(static_cast<int>(sounds.size() - 1))),
                            Byte(last.pitch.key), 64});
  }
  out.endTick = 0;
  for (const music::PlayedEvent& p : order) {
    const music::Event& e = music.events[static_cast<std::size_t>(p.event)];
    if (e.kind == music::EventKind::Note || e.kind == music::EventKind::Rest)
      out.endTick = std::max(out.endTick, p.tick + e.sound);
  }
  return out;
}

}  // namespace ulvo::interchange
