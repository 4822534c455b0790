#pragma once
// The beam line of a group: fitted through the heads, placed clear of them on
// the stem side, its slope limited; then the beams drawn along it. The first
// three are math on values: they cannot draw, beep or move the pen.
#include <cstdint>

#include "beams/BeamState.h"
#include "render/Layout.h"

namespace ulvo {

// The least-squares line through the heads (slot, pitch); slope 1 when the
// slope is fixed. Sets BeamMeanPitch, BeamFitSlope and BeamFitIntercept.
BeamLine FitBeamLine(const BeamGroup& g, bool fixedSlope);
// The line with BeamDirection (stems up when the mean pitch is below the
// middle line) and BeamOffset (the outermost beam at slot 0) set.
BeamLine PlaceBeamLine(const BeamGroup& g, BeamLine line);
// The slope to draw with: at least one pitch step over the group.
float LimitBeamSlope(const BeamGroup& g, const BeamLine& line);
// The measure layout's line, placed and drawn as fitted but rising or
// falling at most one staff space over the group, as engravers limit it
// (the line goes through the heads' mean again); the note furthest beyond
// it on the stem side keeps the stem a note on the line would have.
BeamLine PlaceRiseLimitedBeamLine(const BeamGroup& g, const BeamLine& fit);
// y in twips of beam j (0 = the outermost) at slot position s from the
// group's first note, on the system whose base line is at penY.
float BeamY(float penY, double s, int j, const BeamLine& line);
// The full and partial beams of the group from the pen, doubled on paper.
void DrawBeams(Layout& L, const BeamGroup& g, const BeamLine& line);

}  // namespace ulvo
