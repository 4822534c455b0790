#pragma once
#include "render/Layout.h"

namespace ulvo {

// The rest for duration digit `duration` in the next slot.
void DrawRest(Layout& L, char16_t duration);

}  // namespace ulvo
