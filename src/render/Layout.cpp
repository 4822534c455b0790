#include "render/Layout.h"

namespace ulvo {

void DrawOnPrinter(Layout& L, ulvo::DrawTarget& printer) {
  L.DrawTarget = &printer;
  L.widths = PenWidths::Printer();
  printer.FillStyle = 1;
  printer.FontTransparent = true;
}

void DrawOnScreen(Layout& L) {
  L.DrawTarget = L.ScoreCanvas;
  L.widths = PenWidths::Screen();
}

}  // namespace ulvo
