#pragma once
// The duration a note typed at the cursor takes.
#include "score/Document.h"

namespace ulvo {

// The nearest ordinary note or rest before the cursor gives it (grace notes
// and digits inside bracket texts do not count); a grace note at the very
// start gives "0"; otherwise, and at the start of the text, CurrentDuration.
char16_t NoteDurationAtCursor(const Document& d);

}  // namespace ulvo
