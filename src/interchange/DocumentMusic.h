#pragma once
// The document read as music with its own tuning and tempo: what every
// export starts from, so that they all hear the same notes.
#include <vector>

#include "music/Events.h"
#include "music/Measures.h"
#include "music/Tuning.h"
#include "score/Document.h"

namespace ulvo::interchange {

// The Koma table (a value that does not read is no table) and the Ahenk.
music::Tuning TuningOf(const ExtensionBlock& block);
// The block's tempo in beats of the time signature's lower number.
music::Tempo TempoOf(const Document& doc);
music::Music MusicOf(const Document& doc);
// The bars with the signature and usul in force, from the document's own.
std::vector<music::Measure> MeasuresOf(const Document& doc, const music::Music& music);
// The bar check: the bars whose durations do not add up.
std::vector<music::Measure> BarsThatDoNotAddUp(const Document& doc);

}  // namespace ulvo::interchange
