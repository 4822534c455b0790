#include "audio/Instruments.h"

namespace ulvo::audio {

const std::vector<Instrument>& Instruments() {
  // General MIDI has none of them but the piano: the nearest in sound.
  static const std::vector<Instrument> table = {
      {"ney", "Ney", 73},        // flute
      {"keman", "Keman", 40},    // violin
      {"kanun", "Kanun", 107},   // koto, a plucked zither
      {"ud", "Ud", 24},          // nylon-string guitar, a plucked lute
      {"piyano", "Piyano", 0},   // acoustic grand piano
  };
  return table;
}

const Instrument* FindInstrument(std::string_view id) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const Instrument& i : Instruments()) {
    if (i.id.size() != id.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < id.size(); ++k) same = same && lower(id[k]) == i.id[k];
    if (same) return &i;
  }
  return nullptr;
}

}  // namespace ulvo::audio
