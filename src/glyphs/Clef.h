#pragma once
#include "render/Layout.h"

namespace ulvo {

// The G clef at x 720 of the current system, then its key signature.
void DrawClef(Layout& L);

}  // namespace ulvo
