#include "glyphs/Rests.h"

namespace ulvo {

void DrawRest(Layout&, char16_t) {}

}  // namespace ulvo
