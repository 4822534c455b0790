#include "glyphs/Signs.h"

namespace ulvo {

void DrawSign(Layout&, int16_t) {}

}  // namespace ulvo
