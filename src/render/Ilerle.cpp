#include "render/Ilerle.h"

namespace ulvo {

void Ilerle(Layout& L) { L.pen.PenX += 240; }

}  // namespace ulvo
