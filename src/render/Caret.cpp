#include "render/Caret.h"

namespace ulvo {

void DrawCaret(Layout&) {}

}  // namespace ulvo
