#include "music/PlaybackOrder.h"

#include <algorithm>
#include <cstddef>

#include "music/JumpRepeats.h"
#include "music/ScoreMarks.h"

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

enum class Jump { None, DaCapo, DalSegno, Fine, ToCoda, Coda };

struct JumpMark {
  Jump kind = Jump::None;
  bool alFine = false;
  bool alCoda = false;
  bool withRepeats = false;  // D.C. or D.S. that takes the repeats again
};

JumpMark JumpWordOf(const Event& e) {
  switch (ParseMark(e.text).jump) {
    case JumpWord::DaCapo: return {Jump::DaCapo};
    case JumpWord::DaCapoAlFine: return {Jump::DaCapo, true, false};
    case JumpWord::DaCapoAlCoda: return {Jump::DaCapo, false, true};
    case JumpWord::DalSegno: return {Jump::DalSegno};
    case JumpWord::DalSegnoAlFine: return {Jump::DalSegno, true, false};
    case JumpWord::DalSegnoAlCoda: return {Jump::DalSegno, false, true};
    case JumpWord::Fine: return {Jump::Fine};
    case JumpWord::Coda: return {Jump::Coda};
    case JumpWord::ToCoda: return {Jump::ToCoda};
    case JumpWord::None: break;
  }
  return {};
}

// A mark of the reserved form "§word" that names a jump.
JumpMark JumpOf(const Event& e) {
  if (e.kind != EventKind::Mark) return {};
  JumpMark mark = JumpWordOf(e);
  mark.withRepeats = (mark.kind == Jump::DaCapo || mark.kind == Jump::DalSegno) &&
                     std::u16string_view(e.text).ends_with(JumpWithRepeats);
  return mark;
}

bool IsSegno(const Event& e) { return e.kind == EventKind::Sign && e.sign == 1; }
bool IsCodaSign(const Event& e) { return e.kind == EventKind::Sign && e.sign == 2; }

// Where each "}" sends playback back to: just after the "{" it closes (the
// nearest one before it not yet closed), or, with none open, just after the
// "}" before it, or the start. Other events: 0.
std::vector<std::size_t> RepeatTargets(const std::vector<Event>& events) {
  std::vector<std::size_t> target(events.size(), 0);
  std::vector<std::size_t> open;
  std::size_t afterLastClose = 0;
  for (std::size_t k = 0; k < events.size(); ++k) {
    if (IsBar(events[k], BarKind::RepeatStart)) {
      open.push_back(k);
    } else if (IsBar(events[k], BarKind::RepeatEnd)) {
      if (!open.empty()) {
        target[k] = open.back() + 1;
        open.pop_back();
      } else {
        target[k] = afterLastClose;
      }
      afterLastClose = k + 1;
    }
  }
  return target;
}

// The "}" a first ending belongs to: the first one after its opening, before
// the next bracket or "{"; events.size() when it belongs to none.
std::size_t OwnerOfEnding(const std::vector<Event>& events, std::size_t open) {
  for (std::size_t k = open + 1; k < events.size(); ++k) {
    if (IsBar(events[k], BarKind::RepeatEnd)) return k;
    if (events[k].kind == EventKind::BracketOpen || IsBar(events[k], BarKind::RepeatStart)) break;
  }
  return events.size();
}

// Where the coda starts once "To Coda" (or the first of two coda signs) is
// reached at `from`: just after a "Coda" mark or the last coda sign after it.
std::size_t CodaAfter(const std::vector<Event>& events, std::size_t from) {
  std::size_t coda = events.size();
  for (std::size_t k = from + 1; k < events.size(); ++k) {
    if (JumpOf(events[k]).kind == Jump::Coda) return k;
    if (IsCodaSign(events[k])) coda = k;
  }
  return coda;
}

}  // namespace

std::vector<PlayedEvent> PlaybackOrder(const Music& music, int from) {
  const std::vector<Event>& events = music.events;
  std::vector<PlayedEvent> out;
  if (from < 0) from = 0;
  const std::vector<std::size_t> target = RepeatTargets(events);
  // taken[k]: the "}" at k has sent playback back in the current pass of
  // the passage around it; its first ending is passed over until a repeat
  // around it starts that passage again.
  std::vector<bool> taken(events.size(), false);
  std::vector<bool> jumped(events.size(), false);
  bool afterJump = false;  // after D.C. or D.S.: repeats are not taken again
  bool withRepeats = false;  // unless the jump said so
  bool toFine = false;
  bool toCoda = false;
  std::size_t jumpedFrom = 0;  // the jump mark last taken
  bool hasToCodaMark = false;
  for (const Event& e : events) hasToCodaMark = hasToCodaMark || JumpOf(e).kind == Jump::ToCoda;
  int tick = 0;
  std::size_t k = static_cast<std::size_t>(from);
  while (k < events.size() && out.size() < MaxPlayedEvents && tick < MaxPlayedTick) {
    const Event& e = events[k];
    if (e.kind == EventKind::BracketOpen && e.ending == 1) {
      const std::size_t owner = OwnerOfEnding(events, k);
      if ((afterJump && !withRepeats) || (owner < events.size() && taken[owner])) {
        k = BracketEnd(events, k) + 1;
        continue;
      }
    }
    const JumpMark mark = JumpOf(e);
    if (afterJump && mark.kind == Jump::Fine && toFine) break;
    const bool codaPoint = mark.kind == Jump::ToCoda || (!hasToCodaMark && IsCodaSign(e) && CodaAfter(events, k) < events.size());
    if (afterJump && toCoda && codaPoint) {
      const std::size_t coda = CodaAfter(events, std::max(k, jumpedFrom));
      toCoda = false;
      if (coda < events.size()) {
        // The coda is music not played before: its repeats and jumps are taken.
        afterJump = false;
        withRepeats = false;
        k = coda;
        continue;
      }
    }
    out.push_back({static_cast<int>(k), tick});
    if (e.kind == EventKind::Note || e.kind == EventKind::Rest) tick += e.sound;
    if (IsBar(e, BarKind::RepeatEnd) && (!afterJump || withRepeats) && !taken[k]) {
      // The passage is played again: repeats and jumps inside it are taken again.
      for (std::size_t j = target[k]; j < k; ++j) taken[j] = jumped[j] = false;
      taken[k] = true;
      k = target[k];
      continue;
    }
    if ((mark.kind == Jump::DaCapo || mark.kind == Jump::DalSegno) && !jumped[k]) {
      std::size_t to = events.size();
      if (mark.kind == Jump::DaCapo) {
        to = 0;
      } else {
        for (std::size_t j = 0; j < events.size(); ++j)
          if (IsSegno(events[j]) && (to == events.size() || j < k)) to = j;
      }
      if (to < events.size()) {
        jumped[k] = true;
        jumpedFrom = k;
        afterJump = true;
        withRepeats = mark.withRepeats;
        // Played as the first time: its repeats and first endings again.
        if (withRepeats)
          for (std::size_t j = to; j < k; ++j) taken[j] = false;
        toFine = !mark.alCoda;
        toCoda = !mark.alFine;
        k = to;
        continue;
      }
    }
    ++k;
  }
  return out;
}

}  // namespace ulvo::music
