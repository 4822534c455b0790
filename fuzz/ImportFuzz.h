#pragma once
// The import fuzz targets' one check, shared with the test that replays
// their seeds in every build: any bytes in a format are either refused with
// a reason or give a score that fits a text, lays out on both targets and
// saves as a .ulv file that reads back to the same text.
#include <cstdint>
#include <string_view>

#include "FuzzPage.h"
#include "commands/ScoreFiles.h"
#include "document/FileFormat.h"
#include "walk/DrawScore.h"

namespace ulvo::fuzz {

// False when the import broke a promise (the fuzz target traps on it).
inline bool ImportHolds(const uint8_t* data, size_t size, interchange::ScoreFormat format) {
  const interchange::ScoreReading read =
      interchange::ReadScore(std::string_view(reinterpret_cast<const char*>(data), size), format);
  if (!read.ok) return !read.error.empty();
  if (read.file.ScoreText.size() > static_cast<std::size_t>(MaxScoreLength)) return false;
  FuzzPage page;
  page.doc = interchange::DocumentOf(read.file);
  DrawScore(page.layout);
  page.UsePrinter();
  DrawScore(page.layout);
  const ReadOutcome again = ParseDocument(EncodeDocument(page.doc));
  return again.ok && again.file.ScoreText == read.file.ScoreText;
}

}  // namespace ulvo::fuzz
