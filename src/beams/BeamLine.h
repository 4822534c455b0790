#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

void FitBeamLine(Layout& L);
// Sets BeamDirection and returns BeamOffset.
float PlaceBeamLine(Layout& L);
// Returns the slope to draw with.
float LimitBeamSlope(Layout& L);
void DrawBeams(Layout& L, float beamOffset, float drawSlope, int16_t beamDirection);
// y in twips of beam j (0 = the outermost) at slot position s from the
// group's first note, on the system at PenY.
float BeamY(const Layout& L, double s, int j, float beamOffset, float drawSlope,
            int16_t beamDirection);

}  // namespace ulvo
