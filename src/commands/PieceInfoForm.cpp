/*
 * Moves the piece's details between the document and the dialog's text fields. Open copies them
 * out, and Confirm checks them into a copy of the extension block that replaces the document's
 * only when every field has passed. A changed usul may then lead to a question about the time
 * signature.
 */
#include "commands/PieceInfoForm.h"

#include "document/ExtensionBlockFile.h"
#include "music/UsulTable.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

// The text fields in the order of PieceInfoForm::Field, Tempo aside.
constexpr std::array<std::u16string ExtensionBlock::*, PieceInfoForm::Tempo> TextValues = {
    &ExtensionBlock::Title, &ExtensionBlock::Composer, &ExtensionBlock::Lyricist, &ExtensionBlock::Makam,
    &ExtensionBlock::Usul, &ExtensionBlock::Form};

// Digits and a minus sign are ASCII, so widening each char gives the right UTF-16 text.
std::u16string Decimal(int value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

// The tempo as typed: digits with blanks around them; empty is the default.
bool ReadTempo(std::u16string_view text, int& tempo) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  if (text.empty()) {
    tempo = TempoDefault;
    return true;
  }
  // Three digits at most keep v at 999 or below, so the sum cannot overflow. " 72 " is trimmed to
  // "72" and read as 7, then 7 * 10 + 2 = 72.
  if (text.size() > 3) return false;
  int v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  // Written even when out of range; Confirm passes its local copy, which it drops on false.
  tempo = v;
  return v >= TempoLowest && v <= TempoHighest;
}

}  // namespace

PieceInfoForm::PieceInfoForm(Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}

void PieceInfoForm::Open() {
  confirmed = false;
  for (std::size_t i = 0; i < TextValues.size(); ++i) txtEser[i] = doc_.Extension.*TextValues[i];
  txtEser[Tempo] = Decimal(doc_.Extension.Tempo);
}

bool PieceInfoForm::Confirm() {
  ExtensionBlock block = doc_.Extension;
  for (std::size_t i = 0; i < TextValues.size(); ++i) {
    if (const std::string message = UnstorableMessage(Labels[i], txtEser[i]); !message.empty()) {
      platform_.Message(message);
      return false;
    }
    block.*TextValues[i] = txtEser[i];
  }
  if (!ReadTempo(txtEser[Tempo], block.Tempo)) {
    platform_.Message("Tempo " + std::to_string(TempoLowest) + " ile " + std::to_string(TempoHighest) +
                      " arasında bir tam sayı olmalı.");
    return false;
  }
  // Compared before the block is moved in, since afterwards the old usul is gone.
  const bool newUsul = block.Usul != doc_.Extension.Usul;
  if (block != doc_.Extension) {
    doc_.Extension = std::move(block);
    doc_.Modified = true;
  }
  if (newUsul) OfferUsulSignature();
  confirmed = true;
  return true;
}

void PieceInfoForm::OfferUsulSignature() {
  const std::optional<TimeSignature> time = music::UsulSignature(doc_.Extension.Usul);
  // A usul with no known signature, or one the piece already has, raises no question.
  if (!time || *time == doc_.TimeSignature) return;
  const std::string sig = std::to_string(time->Beats) + "/" + std::to_string(time->BeatUnit);
  if (platform_.Ask("Bu usulün ölçüsü " + sig + ". Eserin ölçüsü " + sig + " olsun mu?") != Answer::Yes) return;
  doc_.TimeSignature = *time;
  doc_.Modified = true;
}

void ChoosePieceInfo(Layout& L) {
  PieceInfoForm form(L.doc, L.platform);
  form.Open();
  L.platform.ShowPieceInfoDialog(form);
  DrawScore(L);
}

}  // namespace ulvo
