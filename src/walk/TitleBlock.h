#pragma once
#include "render/Layout.h"

namespace ulvo {

// The piece's title block on the first page, above the first system, which it
// never moves: the title centred, makam and usul at the left, the composer at
// the right. Nothing for a score without them.
void DrawTitleBlock(Layout& L);

}  // namespace ulvo
