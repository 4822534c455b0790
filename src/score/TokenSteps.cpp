#include "score/TokenSteps.h"

#include "score/Alphabets.h"
#include "score/Document.h"

namespace ulvo {

void BirAdimSaga(std::u16string_view text, int& p) {
  const int L = static_cast<int>(text.size());
  ++p;
  if (p < L && IsDurationDigit(CharAt(text, p))) ++p;
  if (p < L && CharAt(text, p) == BracketOpen) {
    // Over the bracket text onto its closing quote; without one, to the end.
    while (p < L && CharAt(text, p) != BracketTextEnd) ++p;
  }
}

void BirAdimSola(std::u16string_view text, int& p) {
  if (p < 1) return;
  if (CharAt(text, p) == BracketTextEnd) {
    // Back to the "[" of this bracket text: the nearest one, with no other
    // quote between (a bracket text ends at its first quote). A quote without
    // its own "[" (a damaged text) is a token of its own, so that Backspace
    // over it can never take the rest of the score with it.
    int k = p - 1;
    while (k > 1 && CharAt(text, k) != BracketOpen && CharAt(text, k) != BracketTextEnd) --k;
    if (CharAt(text, k) == BracketOpen) p = k;
  }
  --p;
  if (p > 0 && IsDurationDigit(CharAt(text, p))) --p;
}

bool OpensBracketText(std::u16string_view text, int from) {
  const int k = IsDurationDigit(CharAt(text, from + 1)) ? from + 2 : from + 1;
  return CharAt(text, k) == BracketOpen;
}

}  // namespace ulvo
