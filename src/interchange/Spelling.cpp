#include "interchange/Spelling.h"

#include <cstdint>
#include <cstdlib>

#include "music/Pitch.h"
#include "score/Alphabets.h"

namespace ulvo::interchange {

namespace {

constexpr int C4Position = 5;  // D, the first ledger line below

}  // namespace

char16_t NearestGlyph(int komas, int reach) {
  char16_t best = 0;
  int bestDistance = reach + 1;
  for (char16_t glyph : AccidentalSymbols) {
    const int distance = std::abs(music::TableValue(glyph) - komas);
    if (distance < bestDistance) {
      best = glyph;
      bestDistance = distance;
    }
  }
  return best;
}

Spelling Spell(int noteName, int octave, int komas) {
  // An alteration of an octave or more moves the note by whole octaves: no
  // glyph lies within reach of it, and the note is the same an octave on.
  if (komas <= -music::KomasPerOctave || komas >= music::KomasPerOctave) {
    octave += komas / music::KomasPerOctave;
    komas %= music::KomasPerOctave;
  }
  if (const char16_t glyph = NearestGlyph(komas, 2); glyph != 0) return {noteName, octave, glyph, komas};
  // The neighbour: its natural lies a second away, across the octave's end.
  const int step = komas < 0 ? -1 : 1;
  int name = noteName + step;
  int oct = octave;
  if (name < 0) {
    name = 6;
    --oct;
  } else if (name > 6) {
    name = 0;
    ++oct;
  }
  // The pitch above the neighbour's natural, counted from octave (oct lies
  // within one of it).
  const int fromNeighbour =
      (octave - oct) * music::KomasPerOctave + music::NaturalKomas(noteName) + komas - music::NaturalKomas(name);
  if (const char16_t glyph = NearestGlyph(fromNeighbour, 2); glyph != 0) return {name, oct, glyph, fromNeighbour};
  return {noteName, octave, NearestGlyph(komas, 99), komas};
}

Placed PlaceOnStaff(int noteName, int octave) {
  // Moved by whole octaves (7 positions) to the nearest place on the staff.
  constexpr int64_t Last = static_cast<int64_t>(PitchLetters.size());
  const int64_t p = (int64_t{octave} - 4) * 7 + noteName + C4Position;
  int64_t q = p;
  if (q < 1) q += (1 - q + 6) / 7 * 7;
  if (q > Last) q -= (q - Last + 6) / 7 * 7;
  Placed placed;
  placed.folded = q != p;
  placed.letter = PitchLetters[static_cast<std::size_t>(q - 1)];
  return placed;
}

int NoteNameOfStep(char step) {
  switch (step) {
    case 'C': case 'c': return 0;
    case 'D': case 'd': return 1;
    case 'E': case 'e': return 2;
    case 'F': case 'f': return 3;
    case 'G': case 'g': return 4;
    case 'A': case 'a': return 5;
    case 'B': case 'b': return 6;
    default: return -1;
  }
}

}  // namespace ulvo::interchange
