#include "music/KeyEntries.h"

namespace ulvo::music {

std::vector<KeyEntry> KeyEntries(const KeySignature& key) {
  std::vector<KeyEntry> out;
  for (int k = 0; k <= key.Last && k < 7; ++k) {
    const int a = key.Accidental[static_cast<std::size_t>(k)];
    const int p = key.Pitch[static_cast<std::size_t>(k)];
    if (a >= 1 && a <= static_cast<int>(AccidentalSymbols.size()) && p >= 1 &&
        p <= static_cast<int>(PitchLetters.size()))
      out.push_back({AccidentalSymbols[static_cast<std::size_t>(a - 1)], PitchLetters[static_cast<std::size_t>(p - 1)]});
  }
  return out;
}

}  // namespace ulvo::music
