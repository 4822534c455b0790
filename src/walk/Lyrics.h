#pragma once
#include "render/Layout.h"

namespace ulvo {

// The lyrics of the score under its notes, after the walk has placed the
// heads: each syllable centred under its note, its top 230 twips above the
// system's base line (just below the head of D) for line 1 and 200 twips
// lower for each further line (an empty line keeps its row), moved right
// where it would run into the one before on its line, a hyphen between the
// syllables of a word. Nothing for a score without lyrics.
void DrawLyrics(Layout& L);

}  // namespace ulvo
