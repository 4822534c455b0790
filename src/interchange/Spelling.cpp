#include "interchange/Spelling.h"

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
  const int pitch = octave * music::KomasPerOctave + music::NaturalKomas(noteName) + komas;
  const int fromNeighbour = pitch - (oct * music::KomasPerOctave + music::NaturalKomas(name));
  if (const char16_t glyph = NearestGlyph(fromNeighbour, 2); glyph != 0) return {name, oct, glyph, fromNeighbour};
  return {noteName, octave, NearestGlyph(komas, 99), komas};
}

Placed PlaceOnStaff(int noteName, int octave) {
  int p = (octave - 4) * 7 + noteName + C4Position;
  Placed placed;
  while (p < 1) {
    p += 7;
    placed.folded = true;
  }
  while (p > static_cast<int>(PitchLetters.size())) {
    p -= 7;
    placed.folded = true;
  }
  placed.letter = PitchLetters[static_cast<std::size_t>(p - 1)];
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
