#pragma once
#include <vector>

#include "render/PageLayout.h"
#include "walk/NoteSyllables.h"

namespace ulvo {

// The top of the first row of lyrics under a system whose ink (without the
// lyrics) is ink: 230 twips above the base line (just below the head of D),
// or lower, clear of the lowest ink, where stems, beams, slurs or ledger
// lines reach further down. Each further verse line is a row lower.
float LyricTop(const SystemInk& ink);
// The bottom of the last of rows rows of lyrics whose first row's top is top.
float LyricBottom(float top, int rows);

// The lyrics of the score under its notes, after the walk and the arcs: each
// syllable centred under its note in its verse's row under the ink of its
// system (ink: the systems as drawn before the lyrics; an empty verse keeps
// its row), moved right where it would run into the one before on its row.
// Hyphens stand between the syllables of a word, spread over a long gap and
// one after the last syllable of a system when the word goes on below; a
// line runs from a word's last syllable to the last note it is held over.
void DrawLyrics(Layout& L, const NoteSyllables& sung, const std::vector<SystemInk>& ink);
// How far apart two notes must stand for their syllables, each centred under
// its note, to keep clear of each other on one row: half of each, and the
// gap between words or the room of a hyphen within a word.
float SyllableDistance(const music::LyricSlot& before, const music::LyricSlot& after);

}  // namespace ulvo
