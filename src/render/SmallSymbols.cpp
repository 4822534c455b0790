#include "render/SmallSymbols.h"

namespace ulvo {

void DrawBarLine(Layout&, int16_t) {}
void DrawDot(Layout&, int16_t) {}
void DrawSignBox(Layout&, Colour) {}

}  // namespace ulvo
