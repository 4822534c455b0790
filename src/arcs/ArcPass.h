#pragma once
#include "render/Layout.h"

namespace ulvo {

// Slurs, ties and triplet arcs: a second walk over the text after the layout walk.
void ArcPass(Layout& L);
void DrawArc(Layout& L, int startIndex, int endIndex, float startX, float startY);
void CollectArcNotes(Layout& L, int startIndex, int endIndex);
void FitArcLine(Layout& L);
void PlaceArc(Layout& L);
void ArcGeometry(Layout& L);
void StrokeArc(Layout& L, float startX, float startY);

}  // namespace ulvo
