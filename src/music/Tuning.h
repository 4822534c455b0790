#pragma once
// The piece's own tuning: the `Koma` table, where an accidental glyph on one
// note name stands for another koma value than the table of the eight gives
// (in every octave, in the key signature and before notes alike), and the
// `Ahenk`, a transposition in komas for playback only.
//
// The `Koma` value is written as blank-separated entries "GL:V": G one of the
// eight accidentals, L a pitch letter (it names its note name in every
// octave), V whole komas from -9 to +9 with their sign, e.g. "-T:-2 #F:+3".
#include <string>
#include <string_view>
#include <vector>

namespace ulvo::music {

struct KomaEntry {
  char16_t glyph = 0;   // one of AccidentalSymbols
  char16_t letter = 0;  // a pitch letter as written; only its note name counts
  int value = 0;        // komas, -9 .. +9
  bool operator==(const KomaEntry&) const = default;
};

struct Tuning {
  std::vector<KomaEntry> koma;  // at most one entry per glyph and note name
  int ahenk = 0;                // komas added to every pitch when it sounds
  bool operator==(const Tuning&) const = default;
};

inline constexpr int MinKomaValue = -9;
inline constexpr int MaxKomaValue = 9;

// The koma value of glyph on note name (0 C .. 6 B): the Koma table's entry
// when there is one, otherwise the glyph's table value. No glyph (0) is 0.
int GlyphValue(const Tuning& tuning, char16_t glyph, int noteName);

struct KomaTableReading {
  bool ok = false;
  std::vector<KomaEntry> entries;  // in the order written
  std::string error;               // Turkish, naming the entry, when not ok
};

// Reads a `Koma` value. Blanks separate entries (any number of them); an
// empty value is an empty table. Errors: an entry not of the form GL:V, a
// glyph that is no accidental, a letter that is no pitch letter, a value
// outside -9 .. +9, and the same glyph on the same note name twice (also in
// two octaves).
KomaTableReading ParseKomaTable(std::u16string_view value);
// Writes the entries as "GL:V" separated by one blank; V carries its sign
// ("+3", "-2"), zero is "0". Empty for no entries.
std::u16string FormatKomaTable(const std::vector<KomaEntry>& entries);

}  // namespace ulvo::music
