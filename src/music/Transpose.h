#pragma once
// Göçürme: the written notes moved by a number of komas. Every note and the
// key signature are spelled again with the eight accidentals as the piece's
// Koma table values them; a pitch that no letter and glyph give exactly keeps
// the nearest spelling and is reported.
//
// A note keeps its place among the staff positions as far as it can: the
// interval moves every letter by the same number of steps (the nearest to
// komas × 7 / 53), and a step more or less only where the glyphs cannot give
// the pitch on that letter. A note written with an accidental keeps one; a
// note without one gets one only where the key and the bar do not give its
// pitch. So where every pitch is spelled exactly both ways, moving there and
// back gives the same text.
#include <string>
#include <string_view>
#include <vector>

#include "music/Tuning.h"
#include "score/Document.h"

namespace ulvo::music {

struct UnspelledPitch {
  int measure = 1;  // 1 for the notes before the first bar symbol
  int position = 0; // the note's duration digit in the new text, 1-based
  int wanted = 0;   // komas above C4 the note should sound at
  int written = 0;  // komas above C4 of the spelling it got
};

struct Transposition {
  std::u16string text;
  KeySignature key;
  std::vector<UnspelledPitch> unspelled;  // in text order
  std::vector<int> unspelledKey;          // key entries (0-based) spelled near, not exactly
};

Transposition Transpose(std::u16string_view text, const KeySignature& key, const Tuning& tuning, int komas);

// The komas from the last note's pitch (the karar) to the natural of staff
// position `letter`; 0 for a text without notes.
int KomasToDegree(std::u16string_view text, const KeySignature& key, const Tuning& tuning, char16_t letter);

}  // namespace ulvo::music
