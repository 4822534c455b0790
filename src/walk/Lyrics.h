#pragma once
#include "render/Layout.h"

namespace ulvo {

// The verse of the score under its notes, after the walk has placed the
// heads: each syllable centred under its note, its top 230 twips above the
// system's base line (just below the head of D), moved right where it would
// run into the one before, a hyphen between the syllables of a word.
// Nothing for a score without lyrics.
void DrawLyrics(Layout& L);

}  // namespace ulvo
