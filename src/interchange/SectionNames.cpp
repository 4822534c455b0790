#include "interchange/SectionNames.h"

#include <algorithm>

namespace ulvo::interchange {

// Letters of the lyric columns that only a lower-case word holds.
bool LowerCase(char16_t c) {
  return (c >= u'a' && c <= u'z') || std::u16string_view(u"çğıöşüâîûé").find(c) != std::u16string_view::npos;
}
bool UpperCase(char16_t c) {
  return (c >= u'A' && c <= u'Z') || std::u16string_view(u"ÇĞİÖŞÜÂÎÛÉ").find(c) != std::u16string_view::npos;
}
bool HasLetter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return LowerCase(c) || UpperCase(c); });
}

// A section's name written in capitals in the lyric column ("SAZ", "1. HANE",
// "TESLİM"): two capitals or more and no small letter. A single capital is a
// sung vowel ("A", "Â").
bool SectionLabel(std::u16string_view text) {
  const auto capitals = std::count_if(text.begin(), text.end(), UpperCase);
  if (capitals < 2) return false;
  // Small letters only in the words that join a name's parts: "1. HANE ve
  // MÜLÂZİME", "HÂNE-i SÂNİ".
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = from;
    while (to < text.size() && text[to] != u' ' && text[to] != u'-') ++to;
    const std::u16string_view word = text.substr(from, to - from);
    if (std::any_of(word.begin(), word.end(), LowerCase) && word != u"ve" && word != u"i") return false;
    from = to + 1;
  }
  return true;
}

bool SmallSectionName(std::u16string_view text) {
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  if (text == u"Karar") return true;
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9') ++digits;
  if (digits == 0 || digits >= text.size() || text[digits] != u'.') return false;
  text.remove_prefix(digits + 1);
  if (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  return text == u"Hane" || text == u"Haneye";
}

// "1. HANE" as a musician writes it: "1. Hane" (Turkish İ and I); all in
// small letters when not `capitalFirst`.
std::u16string TitleCase(std::u16string_view text, bool capitalFirst) {
  constexpr std::u16string_view Upper = u"ÇĞİÖŞÜÂÎÛÉI", Lower = u"çğiöşüâîûéı";
  std::u16string out;
  bool wordStart = capitalFirst;
  for (char16_t c : text) {
    if (!wordStart && UpperCase(c)) {
      const std::size_t at = Upper.find(c);
      c = at != std::u16string_view::npos ? Lower[at] : static_cast<char16_t>(c - u'A' + u'a');
    }
    out += c;
    wordStart = capitalFirst && (c == u' ' || c == u'.');
  }
  return out;
}

}  // namespace ulvo::interchange
