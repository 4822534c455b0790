#pragma once
// The key signature's entries as glyphs and letters.
#include <vector>

#include "score/Document.h"

namespace ulvo::music {

struct KeyEntry {
  char16_t glyph = 0;   // one of AccidentalSymbols
  char16_t letter = 0;  // one of PitchLetters; the entry holds for its note name in every octave
};

// Entries 0 .. Last in order; an entry whose numbers are out of range (a
// damaged file) is left out.
std::vector<KeyEntry> KeyEntries(const KeySignature& key);

}  // namespace ulvo::music
