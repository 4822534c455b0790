#include "music/Tuning.h"

#include "music/Pitch.h"
#include "score/Alphabets.h"
#include "score/Utf.h"

namespace ulvo::music {

int GlyphValue(const Tuning& tuning, char16_t glyph, int noteName) {
  if (glyph == 0) return 0;
  for (const KomaEntry& e : tuning.koma)
    if (e.glyph == glyph && NoteNameOf(e.letter) == noteName) return e.value;
  return TableValue(glyph);
}

namespace {

std::string Quoted(std::u16string_view s) { return "\"" + U16ToUtf8(s) + "\""; }

// The value part of an entry: a sign and one or two digits; zero may stand
// without its sign, as it is written.
bool ParseValue(std::u16string_view s, int& value) {
  int sign = 1;
  if (s == u"0") {
    value = 0;
    return true;
  }
  if (s.empty() || (s[0] != u'+' && s[0] != u'-')) return false;
  sign = s[0] == u'-' ? -1 : 1;
  s.remove_prefix(1);
  if (s.empty() || s.size() > 2) return false;
  int v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  value = sign * v;
  return true;
}

// One entry; an empty error when it reads.
std::string ParseEntry(std::u16string_view text, KomaEntry& entry) {
  const std::string shown = "Koma değerindeki " + Quoted(text) + " girdisi";
  if (text.size() < 4 || text[2] != u':' || !ParseValue(text.substr(3), entry.value))
    return shown + " GL:V biçiminde değil (G bir değiştirici, L bir nota harfi, V -9 ile +9 arasında bir koma sayısı).";
  entry.glyph = text[0];
  entry.letter = text[1];
  if (!IsAccidental(entry.glyph))
    return shown + ": " + Quoted(text.substr(0, 1)) + " bir değiştirici değil ($ * # + = - b B).";
  if (!IsPitchLetter(entry.letter)) return shown + ": " + Quoted(text.substr(1, 1)) + " bir nota harfi değil.";
  if (entry.value < MinKomaValue || entry.value > MaxKomaValue)
    return shown + ": değer -9 ile +9 arasında olmalı.";
  return {};
}

}  // namespace

KomaTableReading ParseKomaTable(std::u16string_view value) {
  KomaTableReading out;
  std::size_t k = 0;
  while (k < value.size()) {
    if (value[k] == u' ' || value[k] == u'\t') {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < value.size() && value[end] != u' ' && value[end] != u'\t') ++end;
    const std::u16string_view text = value.substr(k, end - k);
    KomaEntry entry;
    out.error = ParseEntry(text, entry);
    if (!out.error.empty()) return out;
    for (const KomaEntry& e : out.entries)
      if (e.glyph == entry.glyph && NoteNameOf(e.letter) == NoteNameOf(entry.letter)) {
        out.error = "Koma değerinde " + Quoted(text.substr(0, 1)) + " değiştiricisi " +
                    std::string(TurkishNoteName(NoteNameOf(entry.letter))) + " notası için iki kez verilmiş.";
        return out;
      }
    out.entries.push_back(entry);
    k = end;
  }
  out.ok = true;
  return out;
}

std::u16string FormatKomaTable(const std::vector<KomaEntry>& entries) {
  std::u16string out;
  for (const KomaEntry& e : entries) {
    if (!out.empty()) out += u' ';
    out += e.glyph;
    out += e.letter;
    out += u':';
    if (e.value > 0) out += u'+';
    if (e.value < 0) out += u'-';
    const int magnitude = e.value < 0 ? -e.value : e.value;
    if (magnitude >= 10) out += static_cast<char16_t>(u'0' + magnitude / 10);
    out += static_cast<char16_t>(u'0' + magnitude % 10);
  }
  return out;
}

}  // namespace ulvo::music
