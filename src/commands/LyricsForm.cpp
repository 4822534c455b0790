/*
 * Edits the lyrics through copies held in the form: Open fills the fields, the dialog changes
 * them, and Confirm checks and stores them. ChooseLyrics runs that sequence, then redraws.
 */
#include "commands/LyricsForm.h"

#include "commands/PageLimit.h"
#include "document/ExtensionBlockFile.h"
#include "walk/DrawScore.h"

namespace ulvo {

LyricsForm::LyricsForm(Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}

std::string LyricLineName(int line) { return line == 1 ? "Güfte" : std::to_string(line) + ". kıta"; }

void LyricsForm::Open() {
  // Cleared so that a confirmation from an earlier opening does not count when this one is
  // cancelled.
  confirmed = false;
  for (int line = 1; line <= LyricLineCount; ++line) Line(line) = doc_.Extension.LyricLine(line);
}

bool LyricsForm::Confirm() {
  // All lines are checked before the first is stored, so a bad third line cannot leave the first
  // two changed.
  for (int line = 1; line <= LyricLineCount; ++line) {
    if (const std::string message = UnstorableMessage(LyricLineName(line), Line(line)); !message.empty()) {
      platform_.Message(message);
      return false;
    }
  }
  for (int line = 1; line <= LyricLineCount; ++line) {
    if (Line(line) != doc_.Extension.LyricLine(line)) {
      doc_.Extension.LyricLine(line) = Line(line);
      doc_.Modified = true;
    }
  }
  confirmed = true;
  return true;
}

void ChooseLyrics(Layout& L) {
  LyricsForm form(L.doc, L.platform);
  form.Open();
  L.platform.ShowLyricsDialog(form);
  // Lyrics that push the systems past the one page open it up, as on opening.
  if (form.confirmed) LiftPageLimitForLyrics(L.doc, L.platform, L.options);
  DrawScore(L);
}

}  // namespace ulvo
