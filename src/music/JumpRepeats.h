#pragma once
// The words that end a "D.C." or "D.S." mark whose jump takes the repeats
// again (`[§D.S. al Coda tekrarlarla"`): the passage it goes back to is
// played as it was the first time, repeats, first endings and all.
#include <string_view>

namespace ulvo::music {

inline constexpr std::u16string_view JumpWithRepeats = u" tekrarlarla";

}  // namespace ulvo::music
