#include "edit/CodeText.h"

#include "score/Codepage.h"
#include "score/Document.h"
#include "score/TextChecks.h"

namespace ulvo {

bool FitsBracketText(char16_t c) {
  if (c < 0x20 || c == 0x7F) return false;
  if (c == BracketOpen) return false;
  return FitsWindows1254(c);
}

std::u16string CodeFromClipboard(std::u16string_view clip) {
  const auto lineEnd = [](char16_t c) { return c == u'\n' || c == u'\r'; };
  while (!clip.empty() && lineEnd(clip.front())) clip.remove_prefix(1);
  while (!clip.empty() && lineEnd(clip.back())) clip.remove_suffix(1);
  std::u16string code(clip);
  for (char16_t& c : code)
    if (c == u' ') c = BlankSlot;
  return code;
}

bool PieceKeepsForm(std::u16string_view text, int cursor, std::u16string_view piece) {
  if (piece.empty() || !IsWellFormedScore(piece)) return false;
  std::u16string joined(text.substr(0, static_cast<std::size_t>(cursor)));
  joined += piece;
  joined += text.substr(static_cast<std::size_t>(cursor));
  if (!IsWellFormedScore(joined)) return false;
  // A dot belongs to the note before it: inside the piece and just after it,
  // where the character before a dot is new.
  const int last = cursor + static_cast<int>(piece.size()) + 1;
  bool inBracketText = false;
  for (int k = 1; k <= last && k <= static_cast<int>(joined.size()); ++k) {
    const char16_t c = CharAt(joined, k);
    if (inBracketText) {
      inBracketText = c != BracketTextEnd;
      continue;
    }
    if (c == BracketOpen) inBracketText = true;
    if (k > cursor && c == DotSign && !IsPitchLetter(CharAt(joined, k - 1))) return false;
  }
  return true;
}

}  // namespace ulvo
