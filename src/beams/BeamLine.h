#pragma once
#include "render/Layout.h"

namespace ulvo {

void FitBeamLine(Layout& L);
// Sets BeamDirection and returns BeamOffset.
float PlaceBeamLine(Layout& L);
// Returns the slope to draw with.
float LimitBeamSlope(Layout& L);
void DrawBeams(Layout& L, float beamOffset, float drawSlope, int16_t beamDirection);

}  // namespace ulvo
