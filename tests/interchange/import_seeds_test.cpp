// The import fuzz targets' seeds replayed through their own check in every
// build (the sanitizer build too), with no fuzzing engine needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../fuzz/ImportFuzz.h"

namespace ulvo::interchange {
namespace {

namespace fs = std::filesystem;

TEST(ImportSeeds, EverySeedIsRefusedWithAReasonOrImportsWhole) {
  for (const auto& [folder, format] : {std::pair{"import_musicxml", ScoreFormat::MusicXml},
                                       {"import_mxl", ScoreFormat::CompressedMusicXml},
                                       {"import_mu2", ScoreFormat::EventFile}}) {
    const fs::path dir = fs::path(ULVO_SOURCE_DIR) / "fuzz" / "corpus" / folder;
    int seeds = 0;
    for (const fs::directory_entry& seed : fs::directory_iterator(dir)) {
      std::ifstream in(seed.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      const std::string data = bytes.str();
      EXPECT_TRUE(fuzz::ImportHolds(reinterpret_cast<const uint8_t*>(data.data()), data.size(), format))
          << seed.path();
      ++seeds;
    }
    EXPECT_GE(seeds, 3) << dir;
  }
}

}  // namespace
}  // namespace ulvo::interchange
