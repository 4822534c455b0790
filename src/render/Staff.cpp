#include "render/Staff.h"

namespace ulvo {

void ClearCanvas(Layout&) {}
void DrawStaff(Layout&) {}
void DrawKeySignature(Layout&) {}
void DrawTimeSignature(Layout&) {}

}  // namespace ulvo
