#pragma once
// The font table behind FontMetrics.h, written by tools/make_font_metrics.cpp
// into FontMetricsData.cpp. Advances and Kernings are sorted for binary
// search.
#include <cstddef>
#include <cstdint>

namespace ulvo::font::data {

struct Advance {
  char16_t c;
  uint16_t units;
};

struct Kerning {
  uint32_t pair;  // left character << 16 | right character
  int16_t units;
};

// A run of characters the font draws as one glyph, with the code point of
// that glyph in Advances and Kernings. Longest runs first.
struct Ligature {
  const char16_t* parts;
  char16_t c;
};

extern const int UnitsPerEm;
extern const int AscentUnits;   // above the base line
extern const int DescentUnits;  // below the base line, positive
extern const int MissingAdvanceUnits;
extern const Advance Advances[];
extern const std::size_t AdvanceCount;
extern const Kerning Kernings[];
extern const std::size_t KerningCount;
extern const Ligature Ligatures[];
extern const std::size_t LigatureCount;

}  // namespace ulvo::font::data
