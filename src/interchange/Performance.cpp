#include "interchange/Performance.h"

#include <algorithm>
#include <cmath>

#include "music/Measures.h"
#include "music/Pitch.h"
#include "music/UsulTable.h"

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

constexpr int StrokeTicks = music::TicksPerQuarter / 8;  // a stroke rings a thirty-second

// The lower number the usul's strokes are counted in for a bar: the bar's
// own when it is a mertebe of a one-bar usul (Aksak written 9/4), else the
// usul's.
int UnitFor(const music::UsulEntry& usul, const TimeSignature& time) {
  return usul.bars.empty() && time.Beats == usul.beats && time.BeatUnit > 0 ? time.BeatUnit : usul.unit;
}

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
  for (std::size_t at = 0; at < order.size(); ++at) {
    const music::PlayedEvent& p = order[at];
    const music::Event& e = music.events[static_cast<std::size_t>(p.event)];
    const bool note = e.kind == music::EventKind::Note;
    if (!note && e.kind != music::EventKind::Rest) continue;
    marks.push_back({p.tick, p.event, e.first, e.last, static_cast<int>(at)});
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

// Where each bar starts in the usul's cycle (written order).
std::vector<int> CyclePhases(const std::vector<music::Measure>& measures) {
  std::vector<int> phases(measures.size(), 0);
  int phase = 0;
  for (std::size_t k = 0; k < measures.size(); ++k) {
    const music::Measure& m = measures[k];
    const music::UsulEntry* usul = music::FindUsul(m.usul);
    const int cycle = usul == nullptr ? 0 : music::UsulCycleTicks(*usul, UnitFor(*usul, m.time));
    if (cycle <= 0) {
      phase = 0;
      continue;
    }
    const bool restart = k == 0 || m.changes || measures[k - 1].usul != m.usul;
    if (restart) phase = 0;
    if (k == 0 && m.held < music::BarTicks(m.time)) phase = (music::BarTicks(m.time) - m.held) % cycle;
    phases[k] = phase;
    phase = (phase + m.sound) % cycle;
  }
  return phases;
}

void AddStrokes(std::vector<MidiMessage>& out, const music::Measure& m, int playedTick, int phase) {
  const music::UsulEntry* usul = music::FindUsul(m.usul);
  if (usul == nullptr) return;
  const int unit = UnitFor(*usul, m.time);
  const int cycle = music::UsulCycleTicks(*usul, unit);
  if (cycle <= 0) return;
  const std::vector<music::UsulStroke> strokes = music::UsulStrokes(*usul, unit);
  for (int start = -phase; start < m.sound; start += cycle) {
    for (const music::UsulStroke& s : strokes) {
      const int at = start + s.offset;
      if (at < 0 || at >= m.sound) continue;
      const int key = s.kind == music::StrokeKind::Dum ? DumKey : TekKey;
      const int velocity = s.kind == music::StrokeKind::Dum ? 110 : s.kind == music::StrokeKind::Tek ? 96 : 64;
      out.push_back({playedTick + at, static_cast<uint8_t>(NoteOn | DrumChannel), Byte(key), Byte(velocity)});
      out.push_back({playedTick + at + StrokeTicks, static_cast<uint8_t>(NoteOff | DrumChannel), Byte(key), 64});
    }
  }
}

// The time-signature and tempo changes in played order, and the usul's
// strokes when asked for.
void AddMeters(Performance& out, const music::Music& music, const std::vector<music::PlayedEvent>& order,
               const PlaySettings& settings) {
  const std::vector<music::Measure> measures = music::Measures(music, settings.time, settings.usul);
  std::vector<int> measureAt(music.events.size(), -1);
  bool marks = false;
  for (std::size_t k = 0; k < measures.size(); ++k) {
    measureAt[static_cast<std::size_t>(measures[k].firstEvent)] = static_cast<int>(k);
    marks = marks || measures[k].changes;
  }
  const std::vector<int> phases = settings.usulPercussion ? CyclePhases(measures) : std::vector<int>{};
  TimeSignature time = settings.time;
  int us = out.microsecondsPerQuarter;
  std::vector<MidiMessage> drums;
  for (const music::PlayedEvent& p : order) {
    const int k = measureAt[static_cast<std::size_t>(p.event)];
    if (k < 0) continue;
    const music::Measure& m = measures[static_cast<std::size_t>(k)];
    if (marks) {
      MeterChange change{p.tick, m.time, us, !(m.time == time), false};
      if (m.tempo > 0) {
        change.microsecondsPerQuarter = music::MicrosecondsPerQuarter({m.tempo, m.time.BeatUnit});
        change.newTempo = change.microsecondsPerQuarter != us;
      }
      if (change.newTime || change.newTempo) {
        if (p.tick == 0) {  // at the start: the piece's own values
          out.time = m.time;
          out.microsecondsPerQuarter = change.microsecondsPerQuarter;
        } else {
          out.changes.push_back(change);
        }
        time = m.time;
        us = change.microsecondsPerQuarter;
      }
    }
    if (settings.usulPercussion) AddStrokes(drums, m, p.tick, phases[static_cast<std::size_t>(k)]);
  }
  if (drums.empty()) return;
  out.messages.insert(out.messages.end(), drums.begin(), drums.end());
  // In time order, a note-off before a note-on at one tick.
  std::stable_sort(out.messages.begin(), out.messages.end(), [](const MidiMessage& a, const MidiMessage& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    return (a.status & 0xF0) == NoteOff && (b.status & 0xF0) != NoteOff;
  });
}

}  // namespace

double MicrosecondsAt(const Performance& performance, int tick) {
  double us = 0;
  int from = 0;
  int perQuarter = performance.microsecondsPerQuarter;
  for (const MeterChange& c : performance.changes) {
    if (c.tick >= tick) break;
    us += static_cast<double>(c.tick - from) * perQuarter / music::TicksPerQuarter;
    from = c.tick;
    perQuarter = c.microsecondsPerQuarter;
  }
  return us + static_cast<double>(tick - from) * perQuarter / music::TicksPerQuarter;
}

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
  AddMeters(out, music, order, settings);
  out.endTick = 0;
  for (const music::PlayedEvent& p : order) {
    const music::Event& e = music.events[static_cast<std::size_t>(p.event)];
    if (e.kind == music::EventKind::Note || e.kind == music::EventKind::Rest)
      out.endTick = std::max(out.endTick, p.tick + e.sound);
  }
  return out;
}

}  // namespace ulvo::interchange
