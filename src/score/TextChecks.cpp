#include "score/TextChecks.h"

#include "score/TokenSteps.h"

namespace ulvo {

namespace {

bool IsCodeCharacter(char16_t c) {
  return IsPitchLetter(c) || IsDurationDigit(c) || IsBarSymbol(c) || IsAccidental(c) ||
         IsGroupSymbol(c) || IsSign(c) || c == BlankSlot || c == RestSign || c == DotSign ||
         c == BeamBreak || c == PendingSign;
}

}  // namespace

bool IsWellFormedScore(std::u16string_view text) { return FirstFlawIn(text) == 0; }

int FirstFlawIn(std::u16string_view text) {
  const int L = static_cast<int>(text.size());
  for (int k = 1; k <= L; ++k) {
    const char16_t c = CharAt(text, k);
    if (c == BracketOpen) {
      const int open = k;
      while (k < L && CharAt(text, k + 1) != BracketTextEnd) ++k;
      if (k == L) return open;  // no closing quote
      ++k;                      // onto the quote
      continue;
    }
    if (c == BracketTextEnd || !IsCodeCharacter(c)) return k;
    if (IsDurationDigit(c)) {
      const char16_t next = CharAt(text, k + 1);
      if (!IsPitchLetter(next) && next != RestSign) return k;
      ++k;  // the pair is one token
      continue;
    }
    if (IsPitchLetter(c) || c == RestSign) return k;  // no digit before it
  }
  return 0;
}

bool IsOnTokenBoundary(const Document& doc) {
  if (doc.CursorPos < 0 || doc.CursorPos > doc.Length()) return false;
  if (doc.BracketTextEntry) return doc.At(doc.CursorPos + 1) == BracketTextEnd;
  int p = 0;
  while (p < doc.CursorPos) BirAdimSaga(doc.ScoreText, p);
  return p == doc.CursorPos;
}

}  // namespace ulvo
