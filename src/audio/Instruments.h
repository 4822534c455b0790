#pragma once
// The instruments a score can be played with, each a General MIDI program.
#include <string_view>
#include <vector>

namespace ulvo::audio {

struct Instrument {
  std::string_view id;    // as a command line or a setting names it: "ney"
  std::string_view name;  // as a menu shows it: "Ney"
  int program = 0;        // General MIDI program, 0-based
  std::string_view generalMidi;  // that program's name, which the help gives
};

// Ney, keman, kemençe, kanun, ud, tanbur, piyano, in that order.
const std::vector<Instrument>& Instruments();
// The instrument of that id or name (any case of ASCII letters), or nullptr.
const Instrument* FindInstrument(std::string_view id);

}  // namespace ulvo::audio
