#include "walk/MeasurePlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beams/BeamGroup.h"
#include "music/BeatGroups.h"
#include "music/Measures.h"
#include "music/ReadMusic.h"
#include "render/PageGeometry.h"
#include "score/TokenSteps.h"
#include "walk/Lyrics.h"
#include "walk/MarkDrawing.h"
#include "walk/NoteSyllables.h"

namespace ulvo {

namespace {

// Room along the staff, in twips (a staff space is 120). A note's room grows
// with the square root of its value, as engravers space: an eighth 300, a
// quarter 424, a half 600, a whole 849; never less than a head and a gap.
constexpr float EighthRoom = 300;
constexpr double EighthTicks = music::TicksPerQuarter / 2.0;
constexpr float LeastRoom = 240;     // a note head, rest or glyph and a gap: one slot
constexpr float DotStep = 240;       // from a note to its dot, as the dot is drawn
constexpr float RoomAfterDot = 180;  // from the last dot to whatever follows
constexpr float BarLineReach = 60;   // a bar line's ink right of its place: at a line's end it meets the staff's end
constexpr float MostStretch = 8;     // a line that cannot be filled stops at this
constexpr float LeastFill = 0.6f;    // a line ended at a bar line before a bar wider than a line holds this much
// A time signature's numbers reach 150 right of their slot (two digits,
// centred between two slots, 290): a change of it takes this much before
// the next note, and the opening one pushes the first line's notes on, so
// that a staff space at least stands between them.
constexpr float MeterRoom = 300;
float OpeningTimeRoom(const TimeSignature& time) { return time.Beats > 9 || time.BeatUnit > 9 ? 180 : 60; }

// How good a line break after a slot is.
enum Rank : int { NoBreak = -1, AnySlot = 0, AfterNote = 1, AtPulse = 2, AtBeat = 3, AtBar = 4 };

enum class Kind : uint8_t { Timed, Dot, Grace, Accidental, Bar, RepeatStart, Meter, Other };

struct Spring {
  int index = 0;  // the token's last text position
  Kind kind = Kind::Other;
  float least = LeastRoom;  // the room it never goes below
  float room = 0;           // its room by duration, times the line's stretch
  float before = 0;         // of that room, what its dots took before it
  int rank = AnySlot;
  Rank ends = AfterNote;    // a note or rest's last slot: whether it ends a beat of the grouping or a pulse
  bool inTuplet = false;
  bool inSlur = false;

  float Width(float stretch) const { return std::max(least, room * stretch - before); }
  // The room it takes at the end of a line: a bar line reaches the staff's end.
  float EndWidth(float stretch) const {
    return kind == Kind::Bar || kind == Kind::RepeatStart ? BarLineReach : Width(stretch);
  }
};

float RoomOf(int ticks) {
  return static_cast<float>(EighthRoom * std::sqrt(std::max(ticks, 1) / EighthTicks));
}

Kind KindOf(std::u16string_view text, int p) {
  const char16_t c = CharAt(text, p);
  if (IsPitchLetter(c)) return CharAt(text, p - 1) == u'0' ? Kind::Grace : Kind::Timed;
  if (c == RestSign) return Kind::Timed;
  if (c == DotSign) return Kind::Dot;
  if (IsAccidental(c)) return Kind::Accidental;
  if (c == u'{') return Kind::RepeatStart;
  if (IsBarSymbol(c)) return Kind::Bar;
  return Kind::Other;
}

// Every slot of the text in the walk's order, as the arc pass counts them:
// one for each token that takes a slot, the slots of a change of time
// signature at its closing quote. Slurs and triplets are noted on the slots
// they hold.
std::vector<Spring> SlotsOf(std::u16string_view text) {
  std::vector<Spring> springs;
  const int length = static_cast<int>(text.size());
  std::size_t groupStart = 0;
  bool groupOpen = false;
  int p = 0;
  while (p < length) {
    const int from = p;
    BirAdimSaga(text, p);
    if (OpensBracketText(text, from)) {
      for (int k = MarkSlotsEndingAt(text, p); k > 0; --k) springs.push_back({p, Kind::Meter, k == 1 ? MeterRoom : LeastRoom});
      continue;
    }
    const char16_t c = CharAt(text, p);
    if (c == GroupOpen) {
      groupStart = springs.size();
      groupOpen = true;
    } else if ((c == SlurClose || c == TripletClose) && groupOpen) {
      for (std::size_t k = groupStart; k < springs.size(); ++k) (c == TripletClose ? springs[k].inTuplet : springs[k].inSlur) = true;
      groupOpen = false;
    } else if (TakesASlot(c)) {
      springs.push_back({p, KindOf(text, p)});
    }
  }
  return springs;
}

// Where a bar's notes end: at a beat of its grouping (the usul's when its
// beats are the bar's, else the time signature's usual one, compound meters
// in threes), at a pulse of the lower number, or elsewhere. Ticks from the
// bar's start.
struct Beats {
  std::vector<int> ends;
  int pulse = music::TicksPerQuarter;
  Rank At(int ticks) const {
    if (std::find(ends.begin(), ends.end(), ticks) != ends.end()) return AtBeat;
    return ticks % pulse == 0 ? AtPulse : AfterNote;
  }
};

Beats BeatsOf(const music::Measure& m) {
  Beats out;
  if (m.time.BeatUnit > 0) out.pulse = std::max(4 * music::TicksPerQuarter / m.time.BeatUnit, 1);
  int at = 0;
  for (int g : music::BeatGrouping(m)) out.ends.push_back(at += g * out.pulse);
  return out;
}

// The first text position of the note that starts at `first`: its
// accidentals and grace notes come before it, and a "(" that opens on it.
int NoteStart(std::u16string_view text, int first) {
  int p = first;
  while (true) {
    if (IsAccidental(CharAt(text, p - 1)) || CharAt(text, p - 1) == GroupOpen) {
      --p;
    } else if (IsPitchLetter(CharAt(text, p - 1)) && CharAt(text, p - 2) == u'0') {
      p -= 2;
    } else {
      return p;
    }
  }
}

// Where a note or rest begins a new beam beat of its bar: its onset lies in
// another beat than the one before it. The notes of a triplet after its
// first are joined by the text.
void MarkBeatStarts(std::u16string_view text, const music::Music& m, const music::Measure& bar, int written,
                    std::vector<bool>& starts) {
  const std::vector<int> ends = music::BeamBeatEnds(bar);
  const auto beatOf = [&](int ticks) {
    return static_cast<int>(std::upper_bound(ends.begin(), ends.end(), ticks) - ends.begin());
  };
  int before = -1;
  for (int e = bar.firstEvent; e <= bar.lastEvent; ++e) {
    const music::Event& ev = m.events[static_cast<std::size_t>(e)];
    if ((ev.kind != music::EventKind::Note && ev.kind != music::EventKind::Rest) || ev.grace) continue;
    const int beat = beatOf(written);
    if (before >= 0 && beat != before && !(ev.triplet && !ev.groupFirst))
      starts[static_cast<std::size_t>(NoteStart(text, ev.first))] = true;
    before = beat;
    written += ev.duration;
  }
}

// The room of every note and rest by its value (dots and triplets counted),
// and which of them end a beat of their bar; where the beam beats begin.
void GiveRoom(const Document& doc, const music::Music& m, const std::vector<music::Measure>& bars,
              std::vector<Spring>& springs, std::vector<bool>& beatStarts) {
  std::vector<int> eventAt(static_cast<std::size_t>(doc.Length()) + 2, -1);
  std::vector<Rank> ends(m.events.size(), AfterNote);
  for (std::size_t e = 0; e < m.events.size(); ++e) {
    const music::Event& ev = m.events[e];
    if (ev.kind == music::EventKind::Note || ev.kind == music::EventKind::Rest)
      eventAt[static_cast<std::size_t>(ev.first + 1)] = static_cast<int>(e);
  }
  for (const music::Measure& bar : bars) {
    const Beats beats = BeatsOf(bar);
    // A short first bar (a pickup) ends where a whole one ends.
    int written = bar.number == 1 ? std::max(0, music::BarTicks(bar.time) - bar.held) : 0;
    MarkBeatStarts(doc.ScoreText, m, bar, written, beatStarts);
    for (int e = bar.firstEvent; e <= bar.lastEvent; ++e) {
      const music::Event& ev = m.events[static_cast<std::size_t>(e)];
      if ((ev.kind != music::EventKind::Note && ev.kind != music::EventKind::Rest) || ev.grace) continue;
      written += ev.duration;
      ends[static_cast<std::size_t>(e)] = beats.At(written);
    }
  }
  for (std::size_t i = 0; i < springs.size(); ++i) {
    Spring& s = springs[i];
    if (s.kind != Kind::Timed) continue;
    const int e = eventAt[static_cast<std::size_t>(s.index)];
    const music::Event* ev = e >= 0 ? &m.events[static_cast<std::size_t>(e)] : nullptr;
    const float room = RoomOf(ev ? ev->duration : music::TicksPerQuarter);
    // The note and its dots as drawn, the rest of its room after the last dot.
    std::size_t last = i;
    while (last + 1 < springs.size() && springs[last + 1].kind == Kind::Dot &&
           springs[last + 1].index == springs[last].index + 1)
      ++last;
    for (std::size_t k = i; k < last; ++k) springs[k].least = DotStep;
    Spring& end = springs[last];
    if (last > i) end.least = RoomAfterDot;
    end.room = room;
    end.before = DotStep * static_cast<float>(last - i);
    end.ends = ev ? ends[static_cast<std::size_t>(e)] : AfterNote;
    // The note and all but its last dot are bound to what follows; the last
    // dot ends the note.
    for (std::size_t k = i; k < last; ++k) springs[k].kind = Kind::Dot;
    end.kind = Kind::Timed;
    i = last;
  }
}

// Notes that carry syllables stand far enough apart for them: on every
// verse line, from one syllable's note to the next, the slots between give
// at least the distance the two syllables need; what is missing goes to the
// last note before the next syllable (its room grows, as an edition widens
// a bar for its words).
void MakeRoomForSyllables(const NoteSyllables& sung, std::vector<Spring>& springs) {
  for (int line = 1; line <= static_cast<int>(sung.lines.size()); ++line) {
    std::size_t before = springs.size();
    const music::LyricSlot* beforeSlot = nullptr;
    for (std::size_t k = 0; k < springs.size(); ++k) {
      const music::LyricSlot* slot = sung.At(line, springs[k].index);
      if (slot == nullptr || slot->kind != music::LyricSlot::Kind::Syllable) continue;
      if (beforeSlot != nullptr) {
        float least = 0;
        std::size_t widened = k - 1;
        for (std::size_t j = before; j < k; ++j) {
          least += springs[j].least;
          if (springs[j].kind == Kind::Timed) widened = j;
        }
        const float need = SyllableDistance(*beforeSlot, *slot);
        if (least < need) springs[widened].least += need - least;
      }
      before = k;
      beforeSlot = slot;
    }
  }
}

// Whether the text position lies inside a beam group (its last character
// aside), as the beam pass finds the groups from the left margin.
std::vector<bool> InsideBeamGroups(std::u16string_view text, const std::vector<Spring>& springs,
                                   const std::vector<bool>& beatStarts) {
  std::vector<bool> inside(text.size() + 2, false);
  int groupEnd = 0;
  for (const Spring& s : springs) {
    const int p = s.index;
    const char16_t digit = CharAt(text, p - 1);
    if (!IsPitchLetter(CharAt(text, p)) || p <= groupEnd || !IsDurationDigit(digit) || digit == u'0' ||
        digit == u'4' || digit == u'2' || digit == u'1')
      continue;
    const FoundGroup found = FindBeamGroup(text, p - 1, page::SystemStartX, &beatStarts);
    if (found.group.BeamLast == 0) continue;
    groupEnd = found.last;
    for (int k = p; k < found.last; ++k) inside[static_cast<std::size_t>(k)] = true;
  }
  return inside;
}

void RankBreaks(std::u16string_view text, std::vector<Spring>& springs, const std::vector<bool>& beatStarts) {
  const std::vector<bool> inBeams = InsideBeamGroups(text, springs, beatStarts);
  for (std::size_t i = 0; i < springs.size(); ++i) {
    Spring& s = springs[i];
    const Spring* next = i + 1 < springs.size() ? &springs[i + 1] : nullptr;
    switch (s.kind) {
      case Kind::Timed: s.rank = s.ends; break;
      case Kind::Bar: s.rank = AtBar; break;
      case Kind::Other: s.rank = AnySlot; break;
      case Kind::Meter:  // a change of time signature stands before what it governs
      case Kind::Dot:
      case Kind::Grace:
      case Kind::Accidental:
      case Kind::RepeatStart: s.rank = NoBreak; break;
    }
    // A repeat begins the line after the break, before its sign.
    if (next && next->kind == Kind::RepeatStart && s.rank != NoBreak) s.rank = AtBar;
    if (s.inSlur && s.rank < AtBar) s.rank = std::min<int>(s.rank, AfterNote);
    const bool tupletGoesOn = s.inTuplet && next && next->inTuplet;
    if ((tupletGoesOn && s.rank < AtBar) || inBeams[static_cast<std::size_t>(s.index)]) s.rank = NoBreak;
  }
}

// Natural room of the slots from..to as one line.
float LineWidth(const std::vector<Spring>& springs, std::size_t from, std::size_t to, float stretch) {
  float width = springs[to].EndWidth(stretch);
  for (std::size_t k = from; k < to; ++k) width += springs[k].Width(stretch);
  return width;
}

// The stretch that spreads the line to the room it has.
float StretchToFill(const std::vector<Spring>& springs, std::size_t from, std::size_t to, float room) {
  if (LineWidth(springs, from, to, MostStretch) <= room) return MostStretch;
  float low = 0, high = MostStretch;
  for (int k = 0; k < 40; ++k) {
    const float mid = (low + high) / 2;
    // Once the two are neighbouring floats nothing moves any more.
    if (mid == low || mid == high) break;
    (LineWidth(springs, from, to, mid) < room ? low : high) = mid;
  }
  return (low + high) / 2;
}

// Whether each slot lies in a bar wider than a line: one that has to be
// broken inside. Bars end at their bar lines (or before a repeat's start).
std::vector<bool> InWideBars(const std::vector<Spring>& springs, float room) {
  std::vector<bool> wide(springs.size(), false);
  std::size_t start = 0;
  for (std::size_t k = 0; k < springs.size(); ++k) {
    if (springs[k].rank != AtBar && k + 1 < springs.size()) continue;
    const bool tooWide = LineWidth(springs, start, k, 1) > room;
    for (std::size_t j = start; j <= k; ++j) wide[j] = tooWide;
    start = k + 1;
  }
  return wide;
}

// The number of the bar a text position lies in (or, between bars, the
// next one begins); 0 past the last.
int BarAt(const std::vector<music::Measure>& bars, int position) {
  const auto bar = std::find_if(bars.begin(), bars.end(), [&](const music::Measure& b) { return b.last >= position; });
  return bar != bars.end() ? bar->number : 0;
}

}  // namespace

SlotPlan PlanMeasureLayout(const Document& doc, const NoteSyllables& sung) {
  SlotPlan plan;
  plan.Active = true;
  const std::u16string_view text = doc.ScoreText;
  std::vector<Spring> springs = SlotsOf(text);
  if (springs.empty()) return plan;
  plan.BeatStarts.assign(text.size() + 2, false);
  const music::Music music = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
  const std::vector<music::Measure> bars = music::Measures(music, doc.TimeSignature, doc.Extension.Usul);
  GiveRoom(doc, music, bars, springs, plan.BeatStarts);
  MakeRoomForSyllables(sung, springs);
  RankBreaks(text, springs, plan.BeatStarts);

  // After a break there must be a note or rest: a last bar line never
  // stands alone.
  std::vector<bool> timedAfter(springs.size(), false);
  for (std::size_t k = springs.size() - 1; k > 0; --k)
    timedAfter[k - 1] = timedAfter[k] || springs[k].kind == Kind::Timed;

  const float lineStart = page::FirstSlotX(doc.KeySignature.Count());
  const std::size_t count = springs.size();
  const std::vector<bool> wide = InWideBars(springs, page::StaffRight - lineStart);
  std::size_t from = 0;
  while (from < count) {
    // The first line leaves the opening time signature clear of its note.
    const float lineLeft = lineStart + (plan.Lines == 0 ? OpeningTimeRoom(doc.TimeSignature) : 0);
    const float room = page::StaffRight - lineLeft;
    // The furthest slot that still fits at natural room; the last bar line
    // up to it, and the best break inside a bar wider than a line (the last
    // of the highest rank).
    std::size_t fits = from;
    std::size_t atBar = count;
    float run = 0, barRun = 0;
    struct Candidate {
      std::size_t k;
      int rank;
      float run;
    };
    std::vector<Candidate> inWide;
    for (std::size_t k = from; k < count; ++k) {
      if (k > from && run + springs[k].EndWidth(1) > room) break;
      fits = k;
      const int rank = springs[k].rank;
      if (rank != NoBreak && timedAfter[k]) {
        if (rank == AtBar) {
          atBar = k;
          barRun = run + springs[k].EndWidth(1);
          inWide.clear();
        } else if (wide[k]) {
          inWide.push_back({k, rank, run + springs[k].EndWidth(1)});
        }
      }
      run += springs[k].Width(1);
    }
    // A bar line ends the line unless that leaves it loose and a bar that
    // has to be broken anyway follows: then the line goes on into it, to
    // the beat that shares what is left of that bar evenly among its lines.
    std::size_t best = atBar;
    if (!inWide.empty() && (atBar == count || barRun < LeastFill * room)) {
      std::size_t barEnd = inWide.front().k;
      while (barEnd + 1 < count && wide[barEnd + 1] && springs[barEnd].rank != AtBar) ++barEnd;
      const float left = LineWidth(springs, from, barEnd, 1);
      const float share = left / std::ceil(left / room);
      int top = NoBreak;
      for (const Candidate& c : inWide) top = std::max(top, c.rank);
      float nearest = 0;
      for (const Candidate& c : inWide) {
        if (c.rank < std::min<int>(top, AtPulse)) continue;
        if (best == atBar || std::fabs(c.run - share) <= nearest) {
          best = c.k;
          nearest = std::fabs(c.run - share);
        }
      }
    }
    const bool last = fits == count - 1;
    const std::size_t to = last ? fits : (best < count ? best : fits);
    const float stretch = last ? 1.0f : StretchToFill(springs, from, to, room);
    plan.LineBars.push_back(BarAt(bars, springs[from].index));
    float x = lineLeft;
    for (std::size_t k = from; k <= to; ++k) {
      plan.Slots.push_back({std::round(x), plan.Lines, springs[k].index});
      x += springs[k].Width(stretch);
    }
    ++plan.Lines;
    from = to + 1;
  }
  return plan;
}

}  // namespace ulvo
