#include "render/DrawScore.h"

namespace ulvo {

void DrawScore(Layout&) {}  // filled in with the layout walk

}  // namespace ulvo
