#include "glyphs/Clef.h"

namespace ulvo {

void DrawClef(Layout&) {}

}  // namespace ulvo
