#pragma once
// The measure layout worked out from the text before the walk: which slots
// stand on which system and where along it.
#include "render/SlotPlan.h"
#include "score/Document.h"
#include "walk/NoteSyllables.h"

namespace ulvo {

// The places of every slot of the text, in the order the walk advances:
// lines broken at bar lines (a bar wider than a line at a beat of its
// grouping; never inside a beam group or a triplet, never between an
// accidental or a grace note and its note, never before a lone final bar),
// each note given room by its duration, every line but the last spread to
// the right end of the staff; notes that carry syllables (sung, as the
// layout reads them once for all its walks) apart enough for them.
[[nodiscard]] SlotPlan PlanMeasureLayout(const Document& doc, const NoteSyllables& sung);

}  // namespace ulvo
