#pragma once
// The General MIDI soundfonts the player looks for.
#include <string>
#include <vector>

namespace ulvo::audio {

// The larger FluidR3 (fluid-soundfont-gm) first, then TimGM6mb
// (timgm6mb-soundfont), where Debian installs them.
const std::vector<std::string>& DefaultSoundfonts();
// The first of `candidates` that is a readable file; empty when none is.
std::string FindSoundfont(const std::vector<std::string>& candidates = DefaultSoundfonts());

}  // namespace ulvo::audio
