#include "document/KomaEntries.h"

#include "score/Alphabets.h"
#include "score/Utf.h"

namespace ulvo {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// One entry of exactly five characters: accidental, letter, ":", sign, digit.
bool ReadEntry(std::u16string_view word, KomaEntry& entry) {
  if (word.size() != 5) return false;
  if (!IsAccidental(word[0]) || !IsPitchLetter(word[1]) || word[2] != u':') return false;
  if ((word[3] != u'+' && word[3] != u'-') || word[4] < u'0' || word[4] > u'9') return false;
  const int magnitude = word[4] - u'0';
  entry = {word[0], word[1], word[3] == u'-' ? -magnitude : magnitude};
  return true;
}

std::string Quoted(std::u16string_view word) { return "\"" + U16ToUtf8(word) + "\""; }

}  // namespace

int NoteNameOf(char16_t letter) {
  const int position = PositionIn(letter, PitchLetters);
  // The lowest letter, Q, is F: three note names above C.
  return position == 0 ? -1 : (position - 1 + 3) % 7;
}

KomaReading ReadKomaEntries(std::u16string_view text) {
  KomaReading out;
  std::size_t k = 0;
  while (k < text.size()) {
    if (IsBlank(text[k])) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::u16string_view word = text.substr(k, end - k);
    k = end;
    KomaEntry entry;
    if (!ReadEntry(word, entry)) {
      out.error = "koma girişi " + Quoted(word) +
                  " yanlış: bir değiştirici, bir nota harfi, \":\" ve işaretiyle -9 ile +9 arasında bir sayı "
                  "olmalı (örneğin \"-T:-2\").";
      return out;
    }
    for (const KomaEntry& before : out.entries) {
      if (before.accidental == entry.accidental && NoteNameOf(before.letter) == NoteNameOf(entry.letter)) {
        out.error = "koma girişi " + Quoted(word) + " aynı değiştiriciyi aynı notaya ikinci kez veriyor.";
        return out;
      }
    }
    out.entries.push_back(entry);
  }
  return out;
}

}  // namespace ulvo
