#pragma once
// The promises the editing commands keep about the score text and the cursor.
#include <string_view>

#include "score/Document.h"

namespace ulvo {

// Outside bracket texts only code characters stand; every duration digit is
// followed by a pitch letter or "?", and every pitch letter and "?" follows a
// duration digit; every "[" has its closing quote and no quote stands alone.
bool IsWellFormedScore(std::u16string_view text);
// The 1-based position where text stops being well-formed (a character out
// of place, or the "[" whose quote is missing); 0 when it is well-formed.
int FirstFlawIn(std::u16string_view text);
// The cursor lies within the text on a token boundary; while a bracket text
// is typed, just before its closing quote.
bool IsOnTokenBoundary(const Document& doc);

}  // namespace ulvo
