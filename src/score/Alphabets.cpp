#include "score/Alphabets.h"

namespace ulvo {

bool IndexIn(char16_t ch, std::u16string_view alphabet, int16_t& position) {
  const int16_t found = PositionIn(ch, alphabet);
  position = found ? found : static_cast<int16_t>(alphabet.size() + 1);
  return found != 0;
}

bool IndexIn(std::u16string_view ch, std::u16string_view alphabet, int16_t& position) {
  return IndexIn(ch.size() == 1 ? ch[0] : NoChar, alphabet, position);
}

}  // namespace ulvo
