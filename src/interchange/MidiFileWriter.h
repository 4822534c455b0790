#pragma once
// A Standard MIDI File of a performance: format 0 (one track), 480 ticks a
// quarter, the tempo and the time signature as meta events at its start.
#include <string>

#include "interchange/Performance.h"

namespace ulvo::interchange {

// The bytes of the file.
std::string MidiFileBytes(const Performance& performance);

}  // namespace ulvo::interchange
