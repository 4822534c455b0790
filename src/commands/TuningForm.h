#pragma once
// The fields of the "Perdeler" dialog: every accidental–note pair the score
// uses with the komas it stands for (the table value unless the piece's Koma
// table gives another), and the Ahenk, the transposition of playback. The
// window is the desktop program's; it calls Confirm on "Tamam".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

struct AhenkChoice {
  int komas;
  std::string_view name;
};

class TuningForm : public TuningFields {
 public:
  // The named Ahenks, the untransposed first, then the neys from the
  // shortest to the longest: each sounds lower than the one before it. The
  // komas are how far a written note sounds from its written pitch (Rast,
  // written G4, sounds D4 in Bolahenk: a fourth lower, 22 komas); a semitone
  // of the sources is the nearest whole koma of the note it names.
  static constexpr std::array<AhenkChoice, 10> AhenkChoices = {{
      {0, "Yazıldığı gibi (La = 440 Hz)"},
      {31, "Bolahenk nısfiye"},
      {-22, "Bolahenk"},
      {-27, "Sipürde"},
      {-31, "Mansur"},
      {-35, "Kız"},
      {-39, "Müstahsen"},
      {-44, "Yıldız"},
      {-48, "Şah"},
      {-53, "Davud"},
  }};

  TuningForm(Document& doc, Platform& platform);

  // Fills the rows (the pairs the score uses, in GlyphsInUse's order) and
  // the Ahenk from the document.
  void Open();
  // Stores the values: the Koma table holds the pairs whose value differs
  // from the table value, and keeps the entries of pairs the score does not
  // use. A value out of range shows a message and stores nothing. Modified
  // only when something changed.
  bool Confirm() override;
  bool confirmed = false;

 private:
  Document& doc_;
  Platform& platform_;
};

// The "Perdeler" command: the dialog, then a full redraw.
void ChooseTuning(Layout& L);

}  // namespace ulvo
