#include "commands/UsulChangeForm.h"

#include "commands/SignatureForm.h"
#include "document/ExtensionBlockFile.h"
#include "music/Measures.h"
#include "music/ReadMusic.h"
#include "music/ScoreMarks.h"
#include "music/UsulTable.h"

namespace ulvo {
namespace {

std::u16string Decimal(int value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

std::u16string Trimmed(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return std::u16string(s);
}

}  // namespace

UsulChangeForm::UsulChangeForm(const Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}

void UsulChangeForm::Open() {
  confirmed = false;
  TimeSignature time = doc_.TimeSignature;
  std::u16string usul = doc_.Extension.Usul;
  const music::Music music = music::ReadMusic(doc_.ScoreText, doc_.KeySignature, {}, {});
  for (const music::Measure& m : music::Measures(music, doc_.TimeSignature, doc_.Extension.Usul)) {
    if (m.first > doc_.CursorPos) break;
    time = m.time;
    usul = m.usul;
  }
  txtOlcu = {Decimal(time.Beats), Decimal(time.BeatUnit)};
  txtUsul = usul;
  txtTempo.clear();
}

bool UsulChangeForm::TakeUsulSignature() {
  const std::optional<TimeSignature> time = music::UsulSignature(txtUsul);
  if (!time) return false;
  txtOlcu = {Decimal(time->Beats), Decimal(time->BeatUnit)};
  return true;
}

bool UsulChangeForm::Confirm() {
  TimeSignature time;
  for (int i = 0; i < 2; ++i) {
    int16_t v = 0;
    if (!ReadTimeNumber(txtOlcu[static_cast<std::size_t>(i)], v) || v == 0) {
      platform_.Message("Ölçü " + std::to_string(i + 1) + " yanlis");
      return false;
    }
    (i == 0 ? time.Beats : time.BeatUnit) = v;
  }
  const std::u16string usul = Trimmed(txtUsul);
  if (usul.find(BracketTextEnd) != std::u16string::npos || usul.find(u'=') != std::u16string::npos) {
    platform_.Message("Usul adında \" ya da = olamaz.");
    return false;
  }
  if (const std::string message = UnstorableMessage("Usul", usul); !message.empty()) {
    platform_.Message(message);
    return false;
  }
  int tempo = 0;
  const std::u16string tempoText = Trimmed(txtTempo);
  if (!tempoText.empty()) {
    for (char16_t c : tempoText) tempo = (c >= u'0' && c <= u'9' && tempo < 1000) ? tempo * 10 + (c - u'0') : -1000000;
    if (tempo < music::MinMarkTempo || tempo > music::MaxMarkTempo) {
      platform_.Message("Tempo " + std::to_string(music::MinMarkTempo) + " ile " + std::to_string(music::MaxMarkTempo) +
                        " arasında bir tam sayı olmalı.");
      return false;
    }
  }
  mark = music::MarkBracket(music::MeterMarkText(time, usul, tempo));
  confirmed = true;
  return true;
}

}  // namespace ulvo
