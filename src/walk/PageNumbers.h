#pragma once
#include "render/Layout.h"

namespace ulvo {

// The number of every page after the first, in the page's top outer corner
// as books set it: at the right on odd pages, at the left on even ones, above
// the first system's bracket texts. A score of one page gets none.
void DrawPageNumbers(Layout& L, int pages);

}  // namespace ulvo
