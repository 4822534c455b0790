#include "render/FontMetrics.h"

#include <algorithm>

#include "render/FontMetricsData.h"

namespace ulvo::font {

namespace {

// Twips per font unit at fontSize points: the em is fontSize * 20 twips.
float TwipsPerUnit(float fontSize) { return fontSize * 20.0f / static_cast<float>(data::UnitsPerEm); }

// The glyph that starts at text[k]: a ligature's code point when one starts
// there, else the character; count is how many characters it covers.
char16_t GlyphAt(std::u16string_view text, std::size_t k, std::size_t& count) {
  const std::u16string_view rest = text.substr(k);
  for (std::size_t l = 0; l < data::LigatureCount; ++l) {
    if (data::Ligatures[l].parts[0] != text[k]) continue;  // most characters begin none
    const std::u16string_view parts = data::Ligatures[l].parts;
    if (rest.starts_with(parts)) {
      count = parts.size();
      return data::Ligatures[l].c;
    }
  }
  count = 1;
  return text[k];
}

}  // namespace

int AdvanceUnits(char16_t c) {
  const data::Advance* first = data::Advances;
  const data::Advance* last = first + data::AdvanceCount;
  // The table runs without a gap from its first character through ASCII:
  // there a character's place is its distance from the first.
  const auto at = static_cast<std::size_t>(c - first->c);
  if (c >= first->c && at < data::AdvanceCount && first[at].c == c) return first[at].units;
  const data::Advance* it = std::lower_bound(first, last, c, [](const data::Advance& a, char16_t k) { return a.c < k; });
  return it != last && it->c == c ? it->units : data::MissingAdvanceUnits;
}

int KerningUnits(char16_t left, char16_t right) {
  const uint32_t pair = static_cast<uint32_t>(left) << 16 | right;
  const data::Kerning* first = data::Kernings;
  const data::Kerning* last = first + data::KerningCount;
  const data::Kerning* it =
      std::lower_bound(first, last, pair, [](const data::Kerning& k, uint32_t p) { return k.pair < p; });
  return it != last && it->pair == pair ? it->units : 0;
}

float TextWidth(std::u16string_view text, float fontSize) {
  long units = 0;
  char16_t before = 0;
  for (std::size_t k = 0, count = 1; k < text.size(); k += count) {
    const char16_t glyph = GlyphAt(text, k, count);
    const int advance = AdvanceUnits(glyph);
    if (advance == 0) continue;  // invisible (a soft hyphen): its neighbours kern across it
    units += advance;
    if (before != 0) units += KerningUnits(before, glyph);
    before = glyph;
  }
  return static_cast<float>(units) * TwipsPerUnit(fontSize);
}

float Ascent(float fontSize) { return static_cast<float>(data::AscentUnits) * TwipsPerUnit(fontSize); }

float Descent(float fontSize) { return static_cast<float>(data::DescentUnits) * TwipsPerUnit(fontSize); }

TextExtent MeasureText(std::u16string_view text, float fontSize) {
  return {TextWidth(text, fontSize), Ascent(fontSize), Descent(fontSize)};
}

}  // namespace ulvo::font
