#pragma once
#include "render/Layout.h"

namespace ulvo {

// The piece's title block on the first page, above the first system, which it
// never moves: the title centred and the form under it, makam and usul at the
// left with the tempo after the usul (a note of the time signature's lower
// number, "= 80"), the composer at the right. Nothing for a score without
// them.
void DrawTitleBlock(Layout& L);

}  // namespace ulvo
