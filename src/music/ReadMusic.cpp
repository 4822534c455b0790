#include "music/ReadMusic.h"

#include <algorithm>
#include <array>

#include "music/KeyEntries.h"
#include "music/Pitch.h"
#include "music/ScoreMarks.h"
#include "score/Alphabets.h"

namespace ulvo::music {

namespace {

// A "(" and its closing ")" or "3", as text positions.
struct Group {
  int open = 0;
  int close = 0;
  bool triplet = false;
};

// The value of a duration digit in ticks; a grace note's is set from the tempo.
int DigitTicks(char16_t digit) {
  switch (digit) {
    case u'1': return 4 * TicksPerQuarter;
    case u'2': return 2 * TicksPerQuarter;
    case u'4': return TicksPerQuarter;
    case u'8': return TicksPerQuarter / 2;
    case u'7': return TicksPerQuarter / 4;
    case u'5': return TicksPerQuarter / 8;
    default: return TicksPerQuarter / 16;  // "6", and "0" as a rest
  }
}

int GraceTicks(const Tempo& tempo) {
  return tempo.beatsPerMinute < 90 ? TicksPerQuarter / 16 : TicksPerQuarter / 8;
}

// base × (2 - 1/2^dots) × (2/3 in a triplet), rounded to whole ticks.
int Lengthen(int base, int dots, bool triplet) {
  const int d = std::min(dots, 6);
  long long num = static_cast<long long>(base) * ((2LL << d) - 1);
  long long den = 1LL << d;
  if (triplet) {
    num *= 2;
    den *= 3;
  }
  return static_cast<int>((num + den / 2) / den);
}

// The glyph the key signature gives each note name (0 C .. 6 B).
std::array<char16_t, 7> KeyGlyphs(const KeySignature& key) {
  std::array<char16_t, 7> glyphs{};
  for (const KeyEntry& k : KeyEntries(key)) glyphs[static_cast<std::size_t>(NoteNameOf(k.letter))] = k.glyph;
  return glyphs;
}

// The note an accidental at position i stands before: the position of its
// duration digit, or 0 when no note follows in the accidental's form.
int AccidentalTarget(std::u16string_view text, int i) {
  int j = i + 1;
  while (true) {
    const char16_t c = CharAt(text, j);
    if (c != SlurClose && c != BlankSlot && c != GroupOpen && c != BeamBreak) break;
    ++j;
  }
  return IsDurationDigit(CharAt(text, j)) && IsPitchLetter(CharAt(text, j + 1)) ? j : 0;
}

// First reading: events with their pitch, and the groups.
struct Reading {
  std::vector<Event> events;
  std::vector<Group> groups;
};

Reading ReadTokens(std::u16string_view text, const KeySignature& key, const Tuning& tuning) {
  Reading out;
  const std::array<char16_t, 7> keyGlyphs = KeyGlyphs(key);
  std::array<char16_t, 24> barGlyphs{};  // accidentals written in this bar, by staff position
  int pendingTarget = 0;                 // digit position the last accidental stands before
  char16_t pendingGlyph = 0;
  int groupOpen = 0;
  const int n = static_cast<int>(text.size());
  // A note takes two characters at least, a bar line one: about an event
  // for every two.
  out.events.reserve(text.size() / 2 + 1);
  for (int i = 1; i <= n; ++i) {
    const char16_t c = CharAt(text, i);
    Event e;
    e.first = e.last = i;
    if (c == BracketOpen) {
      int q = i + 1;
      while (q <= n && CharAt(text, q) != BracketTextEnd) ++q;
      if (q > n) break;  // the rest of the text is bracket text
      e.kind = EventKind::BracketOpen;
      e.last = q;
      e.text = std::u16string(text.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(q - i - 1)));
      if (!e.text.empty() && e.text.front() == MarkSign) {
        // A mark holds no notes: the "]" right after its quote is its own.
        e.kind = EventKind::Mark;
        if (CharAt(text, q + 1) == BracketClose) e.last = ++q;
      }
      out.events.push_back(std::move(e));
      i = q;
    } else if (IsDurationDigit(c) && CharAt(text, i + 1) == RestSign) {
      e.kind = EventKind::Rest;
      e.digit = c;
      e.last = ++i;
      out.events.push_back(std::move(e));
    } else if (IsDurationDigit(c) && IsPitchLetter(CharAt(text, i + 1))) {
      e.kind = EventKind::Note;
      e.digit = c;
      e.letter = CharAt(text, i + 1);
      e.grace = c == u'0';
      const int p = PositionIn(e.letter, PitchLetters);
      const int name = NoteNameOf(e.letter);
      if (pendingTarget == i) {
        e.written = pendingGlyph;
        barGlyphs[static_cast<std::size_t>(p)] = pendingGlyph;
      }
      const char16_t inBar = barGlyphs[static_cast<std::size_t>(p)];
      e.glyph = inBar != 0 ? inBar : keyGlyphs[static_cast<std::size_t>(name)];
      e.koma = NaturalPitch(e.letter) + GlyphValue(tuning, e.glyph, name);
      e.last = i + 1;
      while (CharAt(text, e.last + 1) == DotSign) {
        ++e.last;
        ++e.dots;
      }
      i = e.last;
      out.events.push_back(std::move(e));
    } else if (const int bar = PositionIn(c, BarSymbols); bar != 0) {
      e.kind = EventKind::Bar;
      e.bar = static_cast<BarKind>(bar);
      barGlyphs.fill(0);
      out.events.push_back(std::move(e));
    } else if (IsAccidental(c)) {
      pendingTarget = AccidentalTarget(text, i);
      pendingGlyph = c;
    } else if (c == GroupOpen) {
      groupOpen = i;
    } else if (c == SlurClose || c == TripletClose) {
      if (groupOpen > 0) out.groups.push_back({groupOpen, i, c == TripletClose});
      groupOpen = 0;
    } else if (c == BracketClose) {
      e.kind = EventKind::BracketClose;
      out.events.push_back(std::move(e));
    } else if (const int sign = PositionIn(c, SignSymbols); sign != 0) {
      e.kind = EventKind::Sign;
      e.sign = sign;
      out.events.push_back(std::move(e));
    }
  }
  return out;
}

// Ties, slurs and triplets from the groups.
void ApplyGroups(std::vector<Event>& events, const std::vector<Group>& groups) {
  std::size_t k = 0;
  for (const Group& g : groups) {
    while (k < events.size() && events[k].first < g.open) ++k;
    std::vector<Event*> notes;
    bool rest = false;
    bool grace = false;
    for (std::size_t m = k; m < events.size() && events[m].first < g.close; ++m) {
      Event& e = events[m];
      if (e.kind == EventKind::Note) {
        notes.push_back(&e);
        grace = grace || e.grace;
      }
      if (e.kind == EventKind::Rest) rest = true;
      if (g.triplet && ((e.kind == EventKind::Note && !e.grace) || e.kind == EventKind::Rest)) e.triplet = true;
    }
    if (notes.empty()) continue;
    notes.front()->groupFirst = true;
    notes.back()->groupLast = true;
    if (g.triplet) continue;
    if (notes.size() == 2 && !rest && !grace && notes[0]->letter == notes[1]->letter) {
      notes[0]->tieStart = true;
      notes[1]->tieStop = true;
      notes[1]->koma = notes[0]->koma;
      notes[1]->glyph = notes[0]->glyph;
    } else {
      for (Event* e : notes) e->legato = true;
    }
  }
}

// Durations, start ticks and sounding lengths.
void ApplyTime(std::vector<Event>& events, const Tempo& tempo, int& endTick) {
  const int grace = GraceTicks(tempo);
  int t = 0;
  std::vector<Event*> graces;  // waiting for the note they take their time from
  auto flushGraces = [&](int share) {
    for (Event* g : graces) {
      g->tick = t;
      g->duration = g->sound = share;
      t += share;
    }
    graces.clear();
  };
  for (Event& e : events) {
    if (e.kind == EventKind::Note && e.grace) {
      graces.push_back(&e);
      continue;
    }
    if (e.kind == EventKind::Note) {
      e.duration = Lengthen(DigitTicks(e.digit), e.dots, e.triplet);
      const int count = static_cast<int>(graces.size());
      const int share = count == 0 ? 0 : std::min(grace, e.duration / 2 / count);
      flushGraces(share);
      e.tick = t;
      e.sound = e.duration - share * count;
      t += e.sound;
      continue;
    }
    if (e.kind == EventKind::Rest) {
      flushGraces(grace);
      e.duration = e.sound = Lengthen(DigitTicks(e.digit), 0, e.triplet);
      e.tick = t;
      t += e.sound;
      continue;
    }
    e.tick = t;
  }
  flushGraces(grace);
  endTick = t;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

void MarkEndings(std::vector<Event>& events) {
  Event* previousBracket = nullptr;
  for (std::size_t k = 0; k < events.size(); ++k) {
    Event& e = events[k];
    if (e.kind != EventKind::BracketOpen) continue;
    if (StartsWith(e.text, u"1.")) {
      for (std::size_t m = k + 1; m < events.size(); ++m) {
        const Event& f = events[m];
        if (f.kind == EventKind::BracketOpen || (f.kind == EventKind::Bar && f.bar == BarKind::RepeatStart)) break;
        if (f.kind == EventKind::Bar && f.bar == BarKind::RepeatEnd) {
          e.ending = 1;
          break;
        }
      }
    } else if (StartsWith(e.text, u"2.") && previousBracket != nullptr && previousBracket->ending == 1) {
      e.ending = 2;
    }
    previousBracket = &e;
  }
}

}  // namespace

Music ReadMusic(std::u16string_view text, const KeySignature& key, const Tuning& tuning, const Tempo& tempo) {
  Reading reading = ReadTokens(text, key, tuning);
  Music music;
  music.events = std::move(reading.events);
  ApplyGroups(music.events, reading.groups);
  ApplyTime(music.events, tempo, music.endTick);
  MarkEndings(music.events);
  for (Event& e : music.events)
    if (e.kind == EventKind::Note && !e.grace && !e.tieStop) e.syllable = music.syllableSlots++;
  return music;
}

int FirstEventAfter(const Music& music, int cursorPos) {
  const auto it = std::find_if(music.events.begin(), music.events.end(),
                               [cursorPos](const Event& e) { return e.first > cursorPos; });
  return static_cast<int>(it - music.events.begin());
}

}  // namespace ulvo::music
