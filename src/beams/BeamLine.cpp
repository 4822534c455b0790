#include "beams/BeamLine.h"

namespace ulvo {

void FitBeamLine(Layout&) {}
float PlaceBeamLine(Layout&) { return 0; }
float LimitBeamSlope(Layout&) { return 0; }
void DrawBeams(Layout&, float, float, int16_t) {}

}  // namespace ulvo
