#include "music/PlaybackOrder.h"

namespace ulvo::music {

namespace {

bool IsBar(const Event& e, BarKind kind) { return e.kind == EventKind::Bar && e.bar == kind; }

// The last event of the bracket opened at `open`: its "]", or the event
// before the next bracket opening, or the last event.
std::size_t BracketEnd(const std::vector<Event>& events, std::size_t open) {
  for (std::size_t k = open + 1; k < events.size(); ++k) {
    if (events[k].kind == EventKind::BracketClose) return k;
    if (events[k].kind == EventKind::BracketOpen) return k - 1;
  }
  return events.size() - 1;
}

}  // namespace

std::vector<PlayedEvent> PlaybackOrder(const Music& music, int from) {
  const std::vector<Event>& events = music.events;
  std::vector<PlayedEvent> out;
  if (from < 0) from = 0;
  std::size_t repeatStart = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(from) && k < events.size(); ++k)
    if (IsBar(events[k], BarKind::RepeatStart) || IsBar(events[k], BarKind::RepeatEnd)) repeatStart = k + 1;
  std::vector<bool> sentBack(events.size(), false);
  bool secondTime = false;
  int tick = 0;
  std::size_t k = static_cast<std::size_t>(from);
  while (k < events.size()) {
    const Event& e = events[k];
    if (secondTime && e.kind == EventKind::BracketOpen && e.ending == 1) {
      k = BracketEnd(events, k) + 1;
      repeatStart = k;
      secondTime = false;
      continue;
    }
    out.push_back({static_cast<int>(k), tick});
    if (e.kind == EventKind::Note || e.kind == EventKind::Rest) tick += e.sound;
    if (IsBar(e, BarKind::RepeatStart)) {
      repeatStart = k + 1;
      secondTime = false;
    } else if (IsBar(e, BarKind::RepeatEnd)) {
      if (!sentBack[k]) {
        sentBack[k] = true;
        secondTime = true;
        k = repeatStart;
        continue;
      }
      repeatStart = k + 1;
      secondTime = false;
    }
    ++k;
  }
  return out;
}

}  // namespace ulvo::music
