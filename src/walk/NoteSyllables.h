#pragma once
// The verses of a score set on its notes: for every verse line, which slot
// (a syllable, or a note held from the syllable before) stands on the note
// whose pitch letter is at each text position.
#include <vector>

#include "music/Lyrics.h"
#include "render/Layout.h"

namespace ulvo {

struct NoteSyllables {
  // Per verse line (line 1 first, up to the last used; an empty verse has
  // no slots): its slots, and per text position the index of the slot on
  // the note whose letter stands there, -1 for none.
  std::vector<std::vector<music::LyricSlot>> lines;
  std::vector<std::vector<int>> byLetter;

  bool empty() const { return lines.empty(); }
  // The slot on the note at text position letter of verse line (1-based).
  const music::LyricSlot* At(int line, int letter) const;
};

NoteSyllables SyllablesOfNotes(const Document& doc);

// For each system of walk.Systems, the number of lyric rows it needs: the
// last verse line with a syllable or a held note on it, 0 for none.
std::vector<int> LyricRowsOfSystems(const NoteSyllables& sung, const WalkState& walk);

}  // namespace ulvo
