#pragma once
// The four line widths the drawing uses, in device pixels of the target:
// thin on the screen, wide on a 600 DPI printer (a page target scales them
// to its own resolution).
#include <cstdint>

namespace ulvo {

struct PenWidths {
  int16_t StaffWidth = 1;
  int16_t ThinWidth = 1;
  int16_t NoteWidth = 2;
  int16_t BeamWidth = 4;
  static constexpr PenWidths Screen() { return {1, 1, 2, 4}; }
  static constexpr PenWidths Printer() { return {3, 5, 8, 20}; }
  bool operator==(const PenWidths&) const = default;
};

}  // namespace ulvo
