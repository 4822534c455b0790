#include "interchange/ExportMeasures.h"

namespace ulvo::interchange {

namespace {

using music::Event;
using music::EventKind;

bool Sounds(const Event& e) { return e.kind == EventKind::Note || e.kind == EventKind::Rest; }

// The "]" that closes the bracket opened at event k: the next one, unless
// another bracket opens first. events.size() when none.
std::size_t CloseOf(const std::vector<Event>& events, std::size_t k) {
  for (std::size_t m = k + 1; m < events.size(); ++m) {
    if (events[m].kind == EventKind::BracketClose) return m;
    if (events[m].kind == EventKind::BracketOpen) break;
  }
  return events.size();
}

// Whether a "]" at event m can stand on a bar line: right after a bar symbol,
// or as the last event of all.
bool CloseOnBarLine(const std::vector<Event>& events, std::size_t m) {
  if (m >= events.size()) return true;
  return (m > 0 && events[m - 1].kind == EventKind::Bar) || m + 1 == events.size();
}

}  // namespace

std::vector<ExportMeasure> ExportMeasures(const music::Music& music) {
  const std::vector<Event>& events = music.events;
  std::vector<ExportMeasure> measures(1);
  std::vector<int> endingOfClose(events.size(), 0);  // per "]": the ending it closes
  bool sounded = false;  // a note or rest in the current measure
  auto current = [&]() -> ExportMeasure& { return measures.back(); };
  auto next = [&] {
    measures.emplace_back();
    sounded = false;
  };
  for (std::size_t k = 0; k < events.size(); ++k) {
    const Event& e = events[k];
    switch (e.kind) {
      case EventKind::Bar:
        if (e.bar == music::BarKind::RepeatStart) {
          if (!current().items.empty() || current().repeatStart || current().endingStart) next();
          current().repeatStart = true;
        } else {
          current().right = e.bar;
          next();
        }
        break;
      case EventKind::BracketOpen: {
        const std::size_t close = CloseOf(events, k);
        if (e.ending != 0 && !sounded && !current().endingStart && CloseOnBarLine(events, close)) {
          current().endingStart = EndingMark{e.ending, &e};
          if (close < events.size()) endingOfClose[close] = e.ending;
        } else {
          current().items.push_back(&e);
        }
        break;
      }
      case EventKind::BracketClose:
        if (endingOfClose[k] == 0) {
          current().items.push_back(&e);
        } else if (k > 0 && events[k - 1].kind == EventKind::Bar && measures.size() > 1) {
          measures[measures.size() - 2].endingStop = endingOfClose[k];
        } else {
          current().endingStop = endingOfClose[k];
        }
        break;
      default:
        current().items.push_back(&e);
        sounded = sounded || Sounds(e);
        break;
    }
  }
  const ExportMeasure& last = measures.back();
  if (measures.size() > 1 && last.items.empty() && !last.repeatStart && !last.endingStart && last.endingStop == 0)
    measures.pop_back();
  return measures;
}

}  // namespace ulvo::interchange
