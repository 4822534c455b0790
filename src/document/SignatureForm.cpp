#include "document/SignatureForm.h"

namespace ulvo {

SignatureForm::SignatureForm(Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}
void SignatureForm::Open() {}
bool SignatureForm::Confirm() { return false; }
void ChooseSignatures(Layout&) {}

}  // namespace ulvo
