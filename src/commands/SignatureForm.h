#pragma once
// The fields of the time and key signature dialog and the rules that check
// them. The dialog's window is the desktop program's; it calls Confirm when
// the user presses "Tamam" and closes when it returns true.
#include <array>
#include <string>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

// A time-signature number as typed: one or two decimal digits. Signs and
// decimal points are refused, so the value is always whole and 0..99.
[[nodiscard]] bool ReadTimeNumber(std::u16string_view text, int16_t& value);

class SignatureForm : public SignatureFields {
 public:
  SignatureForm(Document& doc, Platform& platform);

  // Fills the fields (txtOlcu, txtDonanim) from the current signatures.
  void Open();
  // Checks every field in order; the first wrong one shows its message and
  // returns false (nothing stored). Otherwise stores both signatures, returns true.
  bool Confirm() override;
  bool confirmed = false;
  // Signatures under which the score would run past the page are refused
  // with a message (the score stays as it is, so its signatures must fit it).
  bool keepScoreOnPage = false;

 private:
  Document& doc_;
  Platform& platform_;
};

// Shows the dialog, filled from the document's signatures, until it is closed
// (confirmed or not). With keepScoreOnPage it takes only signatures under
// which the document's score still fits the page.
void EnterSignatures(Document& doc, Platform& platform, bool keepScoreOnPage = false);

// The "Ölcü/donan." command: the dialog, LineSlots, then a full redraw.
void ChooseSignatures(Layout& L);

}  // namespace ulvo
