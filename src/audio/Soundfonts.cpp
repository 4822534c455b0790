#include "audio/Soundfonts.h"

#include <fstream>

namespace ulvo::audio {

const std::vector<std::string>& DefaultSoundfonts() {
  static const std::vector<std::string> paths = {
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
  };
  return paths;
}

std::string FindSoundfont(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates)
    if (std::ifstream(path, std::ios::binary).good()) return path;
  return {};
}

}  // namespace ulvo::audio
