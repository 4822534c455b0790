#include "render/Layout.h"

#include <algorithm>

namespace ulvo {

bool WalkState::TakesMarkSlot(int quote) const { return std::binary_search(MarkSlots.begin(), MarkSlots.end(), quote); }

void DrawOnPrinter(Layout& L, ulvo::DrawTarget& printer) {
  L.DrawTarget = &printer;
  L.options.Medium = Medium::Paper;
  L.widths = PenWidths::Printer();
  printer.FillStyle = 1;
  printer.FontTransparent = true;
}

void DrawOnScreen(Layout& L) {
  L.DrawTarget = L.ScoreCanvas;
  L.options.Medium = Medium::Screen;
  L.widths = PenWidths::Screen();
}

}  // namespace ulvo
