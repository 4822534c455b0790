#include "interchange/OpenScore.h"

#include "document/DocumentCommands.h"
#include "interchange/ScoreFiles.h"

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
  if (!read.report.empty() || !read.bars.empty()) {
    std::string message;
    if (!read.report.empty()) message = "Ulvo'nun tutamadıkları:";
    for (const std::string& line : read.report) message += "\n" + line;
    for (const std::string& line : read.bars) message += (message.empty() ? "" : "\n") + line;
    L.platform.Message(message);
  }
  return true;
}

bool OpenScore(Layout& L) { return OpenChosenFile(L, &OpenScoreAt); }

}  // namespace ulvo::interchange
