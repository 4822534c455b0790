#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// A flagged note or a beam group starting with the duration digit at `start`;
// returns the position of the last character it consumed.
int BeamPass(Layout& L, int start);
int FindBeamGroup(Layout& L, int start);
void SplitBeams(Layout& L, int16_t countBefore, int16_t countThis, int16_t k);
void DrawFlaggedNote(Layout& L, int start);
void DrawBeamedGroup(Layout& L, int start, int last);

}  // namespace ulvo
