#pragma once
#include "render/Layout.h"

namespace ulvo {

// Prints the page: the printer dialog, one layout walk onto the printer with
// the printer widths, the end of the document, and the screen state restored
// in every case.
void PrintScore(Layout& L);

}  // namespace ulvo
