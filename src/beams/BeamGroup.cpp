#include "beams/BeamGroup.h"

namespace ulvo {

int BeamPass(Layout&, int start) { return start + 1; }
int FindBeamGroup(Layout&, int start) { return start + 1; }
void SplitBeams(Layout&, int16_t, int16_t, int16_t) {}
void DrawFlaggedNote(Layout&, int) {}
void DrawBeamedGroup(Layout&, int, int) {}

}  // namespace ulvo
