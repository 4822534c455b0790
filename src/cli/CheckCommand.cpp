// ulvo-cli check FILE...: the bar check of each score, one line per bar whose
// notes and rests do not add up to the time signature in force.
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "commands/ScoreFiles.h"
#include "interchange/DocumentMusic.h"

namespace ulvo::cli {

int RunCheck(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: ulvo-cli check FILE...\n", stderr);
    return 2;
  }
  bool found = false;
  bool unreadable = false;
  for (int k = 2; k < argc; ++k) {
    const std::string path = argv[k];
    const interchange::ScoreReading read = interchange::ReadScoreFile(path);
    if (!read.ok) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), read.error.c_str());
      unreadable = true;
      continue;
    }
    for (const music::Measure& m : interchange::BarsThatDoNotAddUp(interchange::DocumentOf(read.file))) {
      std::printf("%s: %s\n", path.c_str(), music::BarFindingText(m).c_str());
      found = true;
    }
  }
  return unreadable ? 2 : found ? 1 : 0;
}

}  // namespace ulvo::cli
