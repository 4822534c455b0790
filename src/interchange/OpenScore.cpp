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
  if (!read.report.empty()) {
    std::string message = "Ulvo'nun tutamadıkları:";
    for (const std::string& line : read.report) message += "\n" + line;
    L.platform.Message(message);
  }
  return true;
}

bool OpenScore(Layout& L) {
  if (!AskToSave(L)) return false;
  const FileChoice choice = L.platform.ChooseFileToOpen();
  if (choice.outcome == DialogOutcome::Cancelled) return false;
  if (choice.outcome == DialogOutcome::Failed) {
    L.platform.Message(choice.error);
    return false;
  }
  return OpenScoreAt(L, choice.path, choice.title);
}

}  // namespace ulvo::interchange
