#pragma once
// The beams of a source written as beam breaks: the measure layout beams
// by the beats of the usul (or the time signature), so an import writes a
// break only where the source parts two notes that the page would join.
#include <string>
#include <vector>

#include "score/Document.h"

namespace ulvo::interchange {

// text with a beam break at each of breaks (1-based positions, ascending,
// each holding one) taken out where a group ends anyway: at a beat of its
// bar's grouping, after a triplet, or after six beamed notes.
std::u16string WithoutBreaksTheBeatsMake(std::u16string text, const std::vector<int>& breaks, const KeySignature& key,
                                         const TimeSignature& time, std::u16string_view usul);

}  // namespace ulvo::interchange
