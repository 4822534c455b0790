#include "music/Measures.h"

#include "music/ScoreMarks.h"
#include "music/UsulTable.h"

namespace ulvo::music {

namespace {

bool Counts(const Event& e) { return (e.kind == EventKind::Note && !e.grace) || e.kind == EventKind::Rest; }

bool Sounds(const Event& e) { return e.kind == EventKind::Note || e.kind == EventKind::Rest; }

// The usul kept by a mark that names none.
std::u16string KeptUsul(const std::u16string& usul, const TimeSignature& time) {
  const std::optional<TimeSignature> own = UsulSignature(usul);
  return own && *own == time ? usul : std::u16string();
}

}  // namespace

int BarTicks(const TimeSignature& time) {
  if (time.BeatUnit <= 0 || time.Beats <= 0) return 0;
  return time.Beats * 4 * TicksPerQuarter / time.BeatUnit;
}

std::vector<Measure> Measures(const Music& music, const TimeSignature& time, std::u16string_view usul) {
  std::vector<Measure> out;
  TimeSignature nowTime = time;
  std::u16string nowUsul(usul);
  int pendingTempo = 0;
  bool pendingChange = false;
  bool open = false;  // the current bar has a note or rest
  for (std::size_t k = 0; k < music.events.size(); ++k) {
    const Event& e = music.events[k];
    if (e.kind == EventKind::Bar) {
      open = false;
      continue;
    }
    if (e.kind == EventKind::Mark) {
      const ScoreMark mark = ParseMark(e.text);
      if (mark.kind != MarkKind::Meter) continue;
      nowUsul = mark.usul.empty() ? KeptUsul(nowUsul, mark.time) : mark.usul;
      nowTime = mark.time;
      if (mark.tempo > 0) pendingTempo = mark.tempo;
      pendingChange = true;
      continue;
    }
    if (!Sounds(e)) continue;
    if (!open) {
      open = true;
      Measure m;
      m.number = static_cast<int>(out.size()) + 1;
      m.firstEvent = static_cast<int>(k);
      m.first = e.first;
      m.tick = e.tick;
      m.time = nowTime;
      m.usul = nowUsul;
      m.tempo = pendingTempo;
      m.changes = pendingChange;
      pendingTempo = 0;
      pendingChange = false;
      out.push_back(std::move(m));
    }
    Measure& m = out.back();
    m.lastEvent = static_cast<int>(k);
    m.last = e.last;
    m.sound += e.sound;
    if (Counts(e)) m.held += e.duration;
  }
  // A bar of grace notes alone is no bar.
  std::vector<Measure> kept;
  for (Measure& m : out) {
    bool real = false;
    for (int k = m.firstEvent; k <= m.lastEvent; ++k) real = real || Counts(music.events[static_cast<std::size_t>(k)]);
    if (!real) continue;
    m.number = static_cast<int>(kept.size()) + 1;
    kept.push_back(std::move(m));
  }
  return kept;
}

std::vector<Measure> BarsThatDoNotAddUp(const std::vector<Measure>& measures) {
  std::vector<Measure> out;
  for (std::size_t k = 0; k < measures.size(); ++k) {
    const Measure& m = measures[k];
    const int should = BarTicks(m.time);
    if (should <= 0 || m.held == should) continue;
    const bool shortEnd = m.held < should && (k == 0 || k + 1 == measures.size());
    if (!shortEnd) out.push_back(m);
  }
  return out;
}

std::string BeatsText(int ticks, int unit) {
  if (unit <= 0) unit = 4;
  const int whole = 4 * TicksPerQuarter;
  for (int d = unit; d <= 64 * unit; d *= 2) {
    if ((static_cast<long long>(ticks) * d) % whole == 0)
      return std::to_string(static_cast<long long>(ticks) * d / whole) + "/" + std::to_string(d);
  }
  for (int d = unit * 3; d <= 192 * unit; d *= 2) {
    if ((static_cast<long long>(ticks) * d) % whole == 0)
      return std::to_string(static_cast<long long>(ticks) * d / whole) + "/" + std::to_string(d);
  }
  return std::to_string(ticks) + " tik";
}

std::string HeldAndShouldText(const Measure& m) {
  return BeatsText(m.held, m.time.BeatUnit) + " var, " + std::to_string(m.time.Beats) + "/" +
         std::to_string(m.time.BeatUnit) + " olmalı";
}

std::string BarFindingText(const Measure& m) { return "ölçü " + std::to_string(m.number) + ": " + HeldAndShouldText(m); }

}  // namespace ulvo::music
