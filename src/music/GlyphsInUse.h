#pragma once
// The glyph–note-name pairs a score uses, with the koma value each stands
// for: what a tuning dialog lists so the player can give a pair its own value.
#include <vector>

#include "music/Events.h"
#include "music/Tuning.h"
#include "score/Document.h"

namespace ulvo::music {

struct GlyphUse {
  char16_t glyph = 0;
  char16_t letter = 0;  // the first letter met with this pair (the key's, or a note's)
  int noteName = 0;     // 0 C .. 6 B
  int value = 0;        // komas in force: the Koma table's entry or the table value
  bool ownValue = false;  // the Koma table has an entry for the pair
};

// The key signature's pairs first, in its order, then those of the notes'
// glyphs in force, in the order first met; each pair once.
std::vector<GlyphUse> GlyphsInUse(const Music& music, const KeySignature& key, const Tuning& tuning);

}  // namespace ulvo::music
