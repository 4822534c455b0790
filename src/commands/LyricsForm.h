#pragma once
// The fields of the "Güfte" dialog: the lines of lyrics, the first one and
// the verses under it, each with its syllables in the order of the notes
// (blanks between words, "-" between the syllables of a word, "_" holds a
// syllable over the next note, "*" skips a note). The window is the desktop
// program's; it calls Confirm on "Tamam".
#include <array>
#include <string>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

class LyricsForm : public LyricsFields {
 public:
  LyricsForm(Document& doc, Platform& platform);

  std::u16string txtGufte;                                      // line 1
  std::array<std::u16string, LyricLineCount - 1> txtKitalar;  // lines 2 … 6
  // Line 1 … LyricLineCount of the fields.
  std::u16string& Line(int line) override {
    return line == 1 ? txtGufte : txtKitalar[static_cast<std::size_t>(line - 2)];
  }

  // Fills the fields from the document.
  void Open();
  // A line with a character the file cannot hold shows a message naming it
  // and returns false (nothing stored); otherwise stores every line, sets
  // Modified when any changed, and returns true.
  bool Confirm() override;
  bool confirmed = false;

 private:
  Document& doc_;
  Platform& platform_;
};

// The name of a lyric line in the dialog and its messages: "Güfte" for the
// first, "2. kıta" … for the others.
std::string LyricLineName(int line);

// The "Güfte" command: the dialog, then a full redraw.
void ChooseLyrics(Layout& L);

}  // namespace ulvo
