#pragma once
// Compressed MusicXML (.mxl): a zip archive holding the score and
// META-INF/container.xml, which names the score's file.
#include <string>
#include <string_view>

namespace ulvo::interchange {

// The archive of one score, stored as "score.musicxml", in out; false with
// a Turkish message in error when it cannot be made.
[[nodiscard]] bool PackMxl(std::string_view musicXml, std::string& out, std::string& error);

struct MxlContent {
  bool ok = false;
  std::string musicXml;
  std::string error;  // Turkish, when not ok
};
// The score the container names (its first root file).
MxlContent UnpackMxl(std::string_view archive);

}  // namespace ulvo::interchange
