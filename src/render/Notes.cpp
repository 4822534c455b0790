#include "render/Notes.h"

namespace ulvo {

void DrawNote(Layout&, int16_t, char16_t, int) {}
void DrawNoteHead(Layout&, int16_t, float, char16_t) {}
void DrawGraceNote(Layout&, float, bool) {}

}  // namespace ulvo
