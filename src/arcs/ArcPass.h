#pragma once
// Slurs, ties and triplet arcs, drawn after the layout walk where it left
// each group's "(" and close. The steps from notes to shape are math on
// values: they cannot draw, beep or move the pen.
#include <string_view>
#include <vector>

#include "arcs/ArcState.h"
#include "render/Layout.h"
#include "render/PageLayout.h"

namespace ulvo {

// Draws the arc of every closed group whose "(" stands on the same system,
// from the places the walk left (its group marks and slots), and keeps each
// in arcs.
void ArcPass(Layout& L, std::vector<ArcPlace>& arcs);

// The notes of the group, with the stem directions the walk recorded.
ArcNotes CollectArcNotes(std::u16string_view text, const WalkState& walk, int startIndex, int endIndex);
// The least-squares line through the notes (ArcSlope, ArcIntercept).
ArcShape FitArcLine(const ArcNotes& notes);
// The side (ArcAbove) and the chord's height (ArcBase).
ArcShape PlaceArc(const ArcNotes& notes, ArcShape shape);
// The circle through the chord's ends subtending 60 degrees, lifted off the
// notes, and the triplet number's place.
ArcShape ArcGeometry(const ArcNotes& notes, ArcShape shape);

}  // namespace ulvo
