#include "document/LyricsForm.h"

#include "document/ExtensionBlockFile.h"
#include "walk/DrawScore.h"

namespace ulvo {

LyricsForm::LyricsForm(Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}

void LyricsForm::Open() {
  confirmed = false;
  txtGufte = doc_.Extension.Lyrics;
}

bool LyricsForm::Confirm() {
  if (const std::string message = UnstorableMessage("Güfte", txtGufte); !message.empty()) {
    platform_.Message(message);
    return false;
  }
  if (txtGufte != doc_.Extension.Lyrics) {
    doc_.Extension.Lyrics = txtGufte;
    doc_.Modified = true;
  }
  confirmed = true;
  return true;
}

void ChooseLyrics(Layout& L) {
  LyricsForm form(L.doc, L.platform);
  form.Open();
  L.platform.ShowLyricsDialog(form);
  DrawScore(L);
}

}  // namespace ulvo
