#include "audio/Instruments.h"

namespace ulvo::audio {

const std::vector<Instrument>& Instruments() {
  // General MIDI has none of them but the piano: the nearest in sound.
  static const std::vector<Instrument> table = {
      {"ney", "Ney", 73, "Flute"},
      {"keman", "Keman", 40, "Violin"},
      {"kemence", "Kemençe", 110, "Fiddle"},  // a small bowed fiddle
      {"kanun", "Kanun", 107, "Koto"},        // a plucked zither
      {"ud", "Ud", 24, "Acoustic Guitar (nylon)"},  // a plucked fretless lute
      {"tanbur", "Tanbur", 104, "Sitar"},     // a long-necked lute with a ringing sound
      {"piyano", "Piyano", 0, "Acoustic Grand Piano"},
  };
  return table;
}

const Instrument* FindInstrument(std::string_view id) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto same = [&](std::string_view known) {
    if (known.size() != id.size()) return false;
    for (std::size_t k = 0; k < id.size(); ++k)
      if (lower(id[k]) != lower(known[k])) return false;
    return true;
  };
  for (const Instrument& i : Instruments())
    if (same(i.id) || same(i.name)) return &i;
  return nullptr;
}

}  // namespace ulvo::audio
