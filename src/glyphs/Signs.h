#pragma once
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// Sign index (1..3, position in SignSymbols) above the staff at the pen.
void DrawSign(Layout& L, int16_t index);

}  // namespace ulvo
