#include "support/TestPage.h"

#include <algorithm>

#include "score/Alphabets.h"

namespace ulvo::testing {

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

std::u16string Repeat(std::u16string_view s, int times) {
  std::u16string out;
  for (int k = 0; k < times; ++k) out += s;
  return out;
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
