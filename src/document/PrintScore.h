#pragma once
#include "render/Layout.h"

namespace ulvo {

// Prints the page: the printer dialog, one layout walk onto the printer with
// the printer widths, the end of the document, and the screen state restored
// in every case.
void PrintScore(Layout& L);

// Makes printer the drawing target as a print run does: the printer widths,
// FillStyle 1 (closed shapes unfilled unless a routine fills them) and
// transparent text.
void DrawOnPrinter(Layout& L, DrawTarget& printer);

}  // namespace ulvo
