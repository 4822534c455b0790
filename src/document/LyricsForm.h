#pragma once
// The field of the "Güfte" dialog: one verse of lyrics, syllables in the
// order of the notes (blanks between words, "-" between the syllables of a
// word, "_" holds a syllable over the next note, "*" skips a note). The
// window is the desktop program's; it calls Confirm on "Tamam".
#include <string>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

class LyricsForm {
 public:
  LyricsForm(Document& doc, Platform& platform);

  std::u16string txtGufte;

  // Fills the field from the document.
  void Open();
  // A verse with a character the file cannot hold shows a message and returns
  // false (nothing stored); otherwise stores it, sets Modified when it
  // changed, and returns true.
  bool Confirm();
  bool confirmed = false;

 private:
  Document& doc_;
  Platform& platform_;
};

// The "Güfte" command: the dialog, then a full redraw.
void ChooseLyrics(Layout& L);

}  // namespace ulvo
