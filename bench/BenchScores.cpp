#include "BenchScores.h"

#include <cstdio>
#include <cstdlib>

#include "document/FileFormat.h"

namespace ulvo::bench {

std::string ScorePath(const std::string& name) {
  return std::string(ULVO_SOURCE_DIR) + "/bench/scores/" + name + ".ulv";
}

Document LoadScore(const std::string& name) {
  const ReadOutcome read = ReadDocumentFile(ScorePath(name));
  if (!read.ok || read.file.ShortForm) {
    std::fprintf(stderr, "ulvo_bench: %s: %s\n", ScorePath(name).c_str(),
                 read.ok ? "no signatures" : read.error.c_str());
    std::exit(2);
  }
  Document doc;
  doc.KeySignature = read.file.KeySignature;
  doc.TimeSignature = read.file.TimeSignature;
  doc.ScoreText = read.file.ScoreText;
  doc.UpdateLineSlots();
  doc.CursorPos = doc.Length();
  return doc;
}

std::u16string FirstPart(const std::u16string& text, double fraction) {
  const auto limit = static_cast<std::size_t>(static_cast<double>(text.size()) * fraction);
  const std::size_t bar = text.find_last_of(BarSymbols, limit == 0 ? 0 : limit - 1);
  return bar == std::u16string::npos ? std::u16string() : text.substr(0, bar + 1);
}

}  // namespace ulvo::bench
