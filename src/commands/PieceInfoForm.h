#pragma once
// The fields of the "Eser bilgileri" dialog (title, composer, lyricist,
// makam, usul, form and tempo) and the rules that check them. The window is the desktop
// program's; it calls Confirm when the user presses "Tamam" and closes when
// it returns true.
#include <array>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

class PieceInfoForm : public PieceInfoFields {
 public:
  // The label of each field, in the order of Field.
  static constexpr std::array<std::string_view, FieldCount> Labels = {"Başlık", "Besteci", "Güftekâr", "Makam",
                                                                        "Usul",   "Form",    "Tempo"};

  PieceInfoForm(Document& doc, Platform& platform);

  // Fills the fields (txtEser) from the document.
  void Open();
  // Checks the fields in order; the first wrong one shows its message and
  // returns false (nothing stored). Otherwise stores them, sets Modified when
  // a value changed (offering a new usul's time signature), and returns true.
  bool Confirm() override;
  bool confirmed = false;

 private:
  // A new usul of the table whose time signature is not the piece's: asks
  // whether the piece takes it.
  void OfferUsulSignature();

  Document& doc_;
  Platform& platform_;
};

// The "Eser bilgileri" command: the dialog, then a full redraw.
void ChoosePieceInfo(Layout& L);

}  // namespace ulvo
