#include "support/TestPage.h"

#include <algorithm>

#include "score/Utf.h"

namespace ulvo::testing {

void RecordingPlatform::Beep() {
  ++beeps;
  if (log) log->RecordBeep();
}

void RecordingPlatform::Message(std::string_view text) {
  messages.emplace_back(text);
  if (log) log->RecordMessage(Utf8ToU16(text));
}

void TestPage::Set(std::u16string text, int cursor) {
  doc.ScoreText = std::move(text);
  doc.CursorPos = cursor;
}

void TestPage::SetKey(const std::vector<std::u16string>& entries) {
  doc.KeySignature = {};
  doc.KeySignature.Last = static_cast<int16_t>(entries.size()) - 1;
  for (std::size_t e = 0; e < entries.size() && e < 7; ++e) {
    doc.KeySignature.Accidental[e] = PositionIn(entries[e].front(), AccidentalSymbols);
    doc.KeySignature.Pitch[e] = PositionIn(entries[e].back(), PitchLetters);
  }
  doc.UpdateLineSlots();
}

void TestPage::UsePrinter() {
  layout.DrawTarget = &printer;
  layout.widths = PenWidths::Printer();
  printer.FontTransparent = true;
  printer.FillStyle = 1;
  platform.log = &printer;
}

std::vector<std::string> Matching(const std::vector<std::string>& all, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& line : all)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

bool Contains(const std::vector<std::string>& all, const std::string& line) {
  return std::find(all.begin(), all.end(), line) != all.end();
}

}  // namespace ulvo::testing
