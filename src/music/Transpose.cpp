#include "music/Transpose.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "music/KeyEntries.h"
#include "music/Pitch.h"
#include "music/ReadMusic.h"
#include "score/Alphabets.h"

namespace ulvo::music {

namespace {

constexpr int StaffPositions = static_cast<int>(PitchLetters.size());

char16_t LetterAt(int position) { return PitchLetters[static_cast<std::size_t>(position - 1)]; }

struct Spelled {
  int position = 0;   // 1..23 in PitchLetters
  char16_t glyph = 0; // one of AccidentalSymbols, 0 for none (the natural)
  int komas = 0;      // what it sounds, above C4
  bool exact = false;
};

// The glyph on note name `name` whose value lies nearest to `value`: none
// for 0, else one of the eight.
char16_t NearestGlyphOn(const Tuning& tuning, int name, int value) {
  if (value == 0) return 0;
  char16_t best = u'=';
  int bestDistance = std::abs(value - GlyphValue(tuning, u'=', name));
  for (char16_t g : AccidentalSymbols) {
    const int d = std::abs(value - GlyphValue(tuning, g, name));
    if (d < bestDistance || (d == bestDistance && std::abs(GlyphValue(tuning, g, name)) < std::abs(GlyphValue(tuning, best, name)))) {
      best = g;
      bestDistance = d;
    }
  }
  return best;
}

// `wanted` spelled from staff position `from` moved by `steps`: exact where
// any letter and glyph give it, the moved letter first, then the letters a
// step beside it, then any; otherwise the nearest.
Spelled Spell(int wanted, int from, int steps, const Tuning& tuning) {
  Spelled best;
  long bestScore = std::numeric_limits<long>::max();
  for (int p = 1; p <= StaffPositions; ++p) {
    const char16_t letter = LetterAt(p);
    const int name = NoteNameOf(letter);
    const int value = wanted - NaturalPitch(letter);
    const char16_t glyph = NearestGlyphOn(tuning, name, value);
    const int sounds = NaturalPitch(letter) + GlyphValue(tuning, glyph, name);
    const int miss = std::abs(sounds - wanted);
    const int away = std::abs(p - (from + steps));
    // Exactness first, then the nearest pitch, then the moved letter, then
    // the smaller accidental.
    const long score = static_cast<long>(miss) * 1000000 + away * 100 + std::abs(GlyphValue(tuning, glyph, name));
    if (score < bestScore) {
      bestScore = score;
      best = {p, glyph, sounds, miss == 0};
    }
  }
  return best;
}

// Where a key entry stands on the staff: sharps high, flats low, as key
// signatures are set.
char16_t KeyLetter(int name, int value) {
  static constexpr std::array<char16_t, 7> Sharp = {u'd', u'r', u'm', u'f', u's', u'L', u'T'};
  static constexpr std::array<char16_t, 7> Flat = {u'd', u'r', u'm', u'F', u'S', u'L', u'T'};
  return (value > 0 ? Sharp : Flat)[static_cast<std::size_t>(name)];
}

int Steps(int komas) { return static_cast<int>(std::lround(static_cast<double>(komas) * 7.0 / KomasPerOctave)); }

// Where the accidental written for the note whose digit is at `digit` stands:
// the accidental, then only ")", "@", "(" or the beam break up to the digit.
int WrittenAccidentalAt(std::u16string_view text, int digit) {
  int j = digit - 1;
  while (j >= 1) {
    const char16_t c = CharAt(text, j);
    if (IsAccidental(c)) return j;
    if (c != SlurClose && c != BlankSlot && c != GroupOpen && c != BeamBreak) return 0;
    --j;
  }
  return 0;
}

}  // namespace

Transposition Transpose(std::u16string_view text, const KeySignature& key, const Tuning& tuning, int komas) {
  Transposition out;
  const int steps = Steps(komas);

  // The key: each entry spelled again; one that comes out natural is left out.
  std::array<char16_t, 7> keyGlyphs{};
  const std::vector<KeyEntry> entries = KeyEntries(key);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const KeyEntry& entry = entries[k];
    const int name = NoteNameOf(entry.letter);
    const int from = PositionIn(entry.letter, PitchLetters);
    const Spelled s = Spell(NaturalPitch(entry.letter) + GlyphValue(tuning, entry.glyph, name) + komas, from, steps, tuning);
    if (!s.exact) out.unspelledKey.push_back(static_cast<int>(k));
    if (s.glyph == 0) continue;
    const int newName = NoteNameOf(LetterAt(s.position));
    if (keyGlyphs[static_cast<std::size_t>(newName)] != 0) continue;  // two entries meet on one note name
    keyGlyphs[static_cast<std::size_t>(newName)] = s.glyph;
    const int last = ++out.key.Last;
    out.key.Accidental[static_cast<std::size_t>(last)] = static_cast<int16_t>(PositionIn(s.glyph, AccidentalSymbols));
    out.key.Pitch[static_cast<std::size_t>(last)] =
        static_cast<int16_t>(PositionIn(KeyLetter(newName, GlyphValue(tuning, s.glyph, newName)), PitchLetters));
  }

  // The notes, in text order; the bar's accidentals as the new text has them.
  const Music music = ReadMusic(text, key, tuning, Tempo{});
  std::array<char16_t, 7> oldKeyGlyphs{};
  for (const KeyEntry& entry : entries) oldKeyGlyphs[static_cast<std::size_t>(NoteNameOf(entry.letter))] = entry.glyph;
  std::array<char16_t, 24> oldBarGlyphs{};
  std::array<char16_t, 24> barGlyphs{};
  int measure = 1;
  std::size_t copied = 0;  // characters of `text` already in out.text
  const auto copyUpTo = [&](int position) {  // 1-based: the characters before it
    const std::size_t end = static_cast<std::size_t>(position - 1);
    if (end > copied) out.text.append(text.substr(copied, end - copied));
    copied = std::max(copied, end);
  };
  for (const Event& e : music.events) {
    if (e.kind == EventKind::Bar) {
      barGlyphs.fill(0);
      oldBarGlyphs.fill(0);
      ++measure;
      continue;
    }
    if (e.kind != EventKind::Note) continue;
    const int from = PositionIn(e.letter, PitchLetters);
    const Spelled s = Spell(e.koma + komas, from, steps, tuning);
    const char16_t letter = LetterAt(s.position);
    const int name = NoteNameOf(letter);
    const char16_t inBar = barGlyphs[static_cast<std::size_t>(s.position)];
    const char16_t inForce = inBar != 0 ? inBar : keyGlyphs[static_cast<std::size_t>(name)];
    // A written accidental the old text did not need (a reminder) stays one.
    const int oldName = NoteNameOf(e.letter);
    const char16_t oldInBar = oldBarGlyphs[static_cast<std::size_t>(from)];
    const char16_t oldInForce = oldInBar != 0 ? oldInBar : oldKeyGlyphs[static_cast<std::size_t>(oldName)];
    const bool reminder = e.written != 0 && (e.tieStop || GlyphValue(tuning, oldInForce, oldName) == GlyphValue(tuning, e.written, oldName));
    if (e.written != 0) oldBarGlyphs[static_cast<std::size_t>(from)] = e.written;
    const bool needed = !e.tieStop && GlyphValue(tuning, inForce, name) != GlyphValue(tuning, s.glyph, name);
    const bool write = reminder || needed;
    const char16_t glyph = s.glyph != 0 ? s.glyph : u'=';
    const int oldAccidental = e.written != 0 ? WrittenAccidentalAt(text, e.first) : 0;
    if (oldAccidental != 0) {
      copyUpTo(oldAccidental);
      ++copied;  // the old accidental
      if (write) out.text += glyph;
    }
    copyUpTo(e.first);
    if (write && oldAccidental == 0) out.text += glyph;
    if (write) barGlyphs[static_cast<std::size_t>(s.position)] = glyph;
    const int digitInNew = static_cast<int>(out.text.size()) + 1;
    out.text += e.digit;
    out.text += letter;
    copied = static_cast<std::size_t>(e.first + 1);  // past the digit and the letter
    if (!s.exact) out.unspelled.push_back({measure, digitInNew, e.koma + komas, s.komas});
  }
  copyUpTo(static_cast<int>(text.size()) + 1);
  return out;
}

int KomasToDegree(std::u16string_view text, const KeySignature& key, const Tuning& tuning, char16_t letter) {
  const Music music = ReadMusic(text, key, tuning, Tempo{});
  for (auto it = music.events.rbegin(); it != music.events.rend(); ++it)
    if (it->kind == EventKind::Note && !it->grace) return NaturalPitch(letter) - it->koma;
  return 0;
}

}  // namespace ulvo::music
