#include "glyphs/Outline.h"

namespace ulvo {

void DrawOutline(Layout&, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void PlaceOutline(Layout&, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace ulvo
