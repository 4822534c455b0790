/*
 * Opens a score of any readable format in the editor. A path that InputFormat calls Ulvo goes
 * straight to OpenDocumentAt, and any other is converted by ReadScoreFile before its file is
 * handed to the layout.
 */
#include "commands/OpenScore.h"

#include "commands/DocumentCommands.h"
#include "commands/ScoreFiles.h"
#include "score/PlainText.h"

namespace ulvo::interchange {

bool OpenScoreAt(Layout& L, const std::string& path, const std::string& title) {
  if (InputFormat(path) == ScoreFormat::Ulvo) return OpenDocumentAt(L, path, title);
  ScoreReading read = ReadScoreFile(path);
  if (!read.ok) {
    L.platform.Message(read.error);
    return false;
  }
  // Only read.file is moved out, so the report and bars below are still whole.
  TakeDocument(L, std::move(read.file), "", "");
  L.doc.Modified = true;
  if (!read.report.empty() || !read.bars.empty()) {
    // A box no taller than the screen: the first lines, and how many more.
    constexpr std::size_t LinesShown = 20;
    std::vector<std::string> lines = read.report;
    lines.insert(lines.end(), read.bars.begin(), read.bars.end());
    std::string message = read.report.empty() ? "" : "Ulvo'nun tutamadıkları:";
    for (std::size_t k = 0; k < lines.size() && k < LinesShown; ++k)
      message += (message.empty() ? "" : "\n") + lines[k];
    // With 25 lines, the first 20 are shown and the tail counts the other 5.
    if (lines.size() > LinesShown) message += "\n… ve " + GroupedCount(lines.size() - LinesShown) + " satır daha.";
    L.platform.Message(message);
  }
  return true;
}

bool OpenScore(Layout& L) { return OpenChosenFile(L, &OpenScoreAt); }

}  // namespace ulvo::interchange
