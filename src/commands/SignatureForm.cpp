/*
 * Converts the time and key signatures to dialog text and back. The document stores key entries as
 * 1-based positions in two alphabets, while the dialog shows the characters themselves. Confirm
 * gathers both signatures in locals and can try them on a copy of the document before storing
 * either.
 */
#include "commands/SignatureForm.h"

#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {
namespace {

std::u16string Decimal(int value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

// The character at 1-based position p of alphabet, or nothing outside it.
std::u16string SymbolAt(std::u16string_view alphabet, int p) {
  // Position 0 means no symbol, so the first character is at 1 and p - 1 is its index.
  if (p < 1 || p > static_cast<int>(alphabet.size())) return {};
  return std::u16string(1, alphabet[static_cast<std::size_t>(p - 1)]);
}

constexpr std::string_view PageFullMessage =
    "Bu ölçü ve donanımla eser sayfaya sığmıyor; eski ölçü ve donanım kalıyor.";

// Lays out a copy with the new signatures, so a refusal leaves the document untouched. The line
// slots are updated before the layout, after both signatures are set.
bool FitsThePage(const Document& doc, const TimeSignature& time, const KeySignature& key) {
  Document trial = doc;
  trial.TimeSignature = time;
  trial.KeySignature = key;
  trial.UpdateLineSlots();
  return !LayOut(trial, LayoutOptions{}).PageFull();
}

}  // namespace

// Two digits at most keep the result within int16_t: "12" gives 1, then 1 * 10 + 2 = 12. On false,
// value is not written.
bool ReadTimeNumber(std::u16string_view text, int16_t& value) {
  if (text.empty() || text.size() > 2) return false;
  int v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  value = static_cast<int16_t>(v);
  return true;
}

SignatureForm::SignatureForm(Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}

void SignatureForm::Open() {
  confirmed = false;
  txtOlcu[0] = Decimal(doc_.TimeSignature.Beats);
  txtOlcu[1] = Decimal(doc_.TimeSignature.BeatUnit);
  const KeySignature& key = doc_.KeySignature;
  for (int i = 0; i < static_cast<int>(txtDonanim.size()); ++i) {
    const auto e = static_cast<std::size_t>(i);
    txtDonanim[e].clear();
    // Last is the index of the last entry in use; fields after it stay empty.
    if (i <= key.Last) {
      const std::u16string accidental = SymbolAt(AccidentalSymbols, key.Accidental[e]);
      const std::u16string pitch = SymbolAt(PitchLetters, key.Pitch[e]);
      if (!accidental.empty() && !pitch.empty()) txtDonanim[e] = accidental + pitch;
    }
  }
}

bool SignatureForm::Confirm() {
  TimeSignature time;
  int16_t* numbers[2] = {&time.Beats, &time.BeatUnit};
  for (std::size_t i = 0; i < txtOlcu.size(); ++i) {
    if (!ReadTimeNumber(txtOlcu[i], *numbers[i])) {
      platform_.Message("Ölçü " + std::to_string(i + 1) + " yanlis");
      return false;
    }
  }
  KeySignature key;
  // The first empty field ends the key, and later ones are not looked at: with fields 1, 2 and 4
  // filled, only two entries are taken and Last is 1.
  for (std::size_t j = 0; j < txtDonanim.size() && !txtDonanim[j].empty(); ++j) {
    const std::u16string& entry = txtDonanim[j];
    // Only the first and the last character count; a lone character is both.
    const int16_t accidental = PositionIn(entry.front(), AccidentalSymbols);
    if (accidental == 0) {
      platform_.Message("Donanim " + std::to_string(j + 1) + ",1 yanlis");
      return false;
    }
    const int16_t pitch = PositionIn(entry.back(), PitchLetters);
    if (pitch == 0) {
      platform_.Message("Donanim " + std::to_string(j + 1) + ",2 yanlis");
      return false;
    }
    key.Last = static_cast<int16_t>(j);
    key.Accidental[j] = accidental;
    key.Pitch[j] = pitch;
  }
  // Tried last, because it needs both signatures complete and costs a layout.
  if (keepScoreOnPage && !FitsThePage(doc_, time, key)) {
    platform_.Message(PageFullMessage);
    return false;
  }
  doc_.TimeSignature = time;
  doc_.KeySignature = key;
  confirmed = true;
  return true;
}

void EnterSignatures(Document& doc, Platform& platform, bool keepScoreOnPage) {
  SignatureForm form(doc, platform);
  // Set before the dialog is shown, since Confirm reads it while the dialog is open.
  form.keepScoreOnPage = keepScoreOnPage;
  form.Open();
  platform.ShowSignatureDialog(form);
}

void ChooseSignatures(Layout& L) {
  EnterSignatures(L.doc, L.platform, true);
  // Runs after a cancel too; the slots must match the signatures before the redraw.
  L.doc.UpdateLineSlots();
  DrawScore(L);
}

}  // namespace ulvo
