/*
 * Switches the Layout between canvas and printer, changing target, medium and widths together, and
 * counts what the walk recorded.
 */
#include "render/Layout.h"

#include <algorithm>

#include "render/PageLayout.h"

namespace ulvo {

int WalkState::MarkSlotsAt(int quote) const {
  // Needs MarkSlots ascending, as text order leaves it: in {5, 9, 9} quote 9 gives 2, quote 7
  // gives 0.
  const auto range = std::equal_range(MarkSlots.begin(), MarkSlots.end(), quote);
  return static_cast<int>(range.second - range.first);
}

std::size_t WalkState::CallsSoFar() const { return Recorded != nullptr ? Recorded->size() : 0; }

void DrawOnPrinter(Layout& L, ulvo::DrawTarget& printer) {
  L.DrawTarget = &printer;
  L.options.Medium = Medium::Paper;
  L.widths = PenWidths::Printer();
  printer.FillStyle = FillTransparent;
  printer.FontTransparent = true;
}

// Leaves FillStyle and FontTransparent untouched on both targets.
void DrawOnScreen(Layout& L) {
  L.DrawTarget = L.ScoreCanvas;
  L.options.Medium = Medium::Screen;
  L.widths = PenWidths::Screen();
}

}  // namespace ulvo
