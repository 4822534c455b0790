#include "render/WalkRules.h"

namespace ulvo {

void OpenGroup(Layout&, int, bool) {}
void CloseGroup(Layout&) {}
void DrawPendingSignSlot(Layout&) {}
void DrawSignSlot(Layout&, int16_t) {}
void PlaceCaretIfAt(Layout&, int) {}

}  // namespace ulvo
