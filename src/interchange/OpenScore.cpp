#include "interchange/OpenScore.h"

#include "document/DocumentCommands.h"
#include "interchange/ScoreFiles.h"
#include "score/PlainText.h"

namespace ulvo::interchange {

bool OpenScoreAt(Layout& L, const std::string& path, const std::string& title) {
  if (InputFormat(path) == ScoreFormat::Ulvo) return OpenDocumentAt(L, path, title);
  ScoreReading read = ReadScoreFile(path);
  if (!read.ok) {
    L.platform.Message(read.error);
    return false;
  }
  TakeDocument(L, std::move(read.file), "", "");
  L.doc.Modified = true;
  if (!read.report.empty()) {
    // A box no taller than the screen: the first kinds, and how many more.
    constexpr std::size_t LinesShown = 20;
    std::string message = "Ulvo'nun tutamadıkları:";
    for (std::size_t k = 0; k < read.report.size() && k < LinesShown; ++k) message += "\n" + read.report[k];
    if (read.report.size() > LinesShown)
      message += "\n… ve " + GroupedCount(read.report.size() - LinesShown) + " satır daha.";
    L.platform.Message(message);
  }
  return true;
}

bool OpenScore(Layout& L) { return OpenChosenFile(L, &OpenScoreAt); }

}  // namespace ulvo::interchange
