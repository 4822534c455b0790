#include "score/NoteDuration.h"

namespace ulvo {

char16_t NoteDurationAtCursor(const Document& d) {
  if (d.CursorPos <= 0) return d.CurrentDuration;
  bool insideText = false;
  for (int k = d.CursorPos; k >= 1; --k) {
    const char16_t c = d.At(k);
    if (c == BracketTextEnd) insideText = true;
    else if (c == BracketOpen) insideText = false;
    if (IsDurationDigit(c) && c != u'0' && !insideText) return c;
  }
  // Only a grace note at the very start.
  if (IsDurationDigit(d.At(1))) return d.At(1);
  return d.CurrentDuration;
}

}  // namespace ulvo
