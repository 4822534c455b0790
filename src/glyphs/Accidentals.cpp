#include "glyphs/Accidentals.h"

namespace ulvo {

void DrawAccidental(Layout&, int16_t, int16_t, int16_t) {}

}  // namespace ulvo
