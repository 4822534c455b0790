#include "arcs/ArcPass.h"

namespace ulvo {

void ArcPass(Layout&) {}
void DrawArc(Layout&, int, int, float, float) {}
void CollectArcNotes(Layout&, int, int) {}
void FitArcLine(Layout&) {}
void PlaceArc(Layout&) {}
void ArcGeometry(Layout&) {}
void StrokeArc(Layout&, float, float) {}

}  // namespace ulvo
