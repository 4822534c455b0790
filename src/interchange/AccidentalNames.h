#pragma once
// The eight accidentals as MusicXML names them: the accidental value and the
// SMuFL glyph name of each, and the alter a koma value stands for (a MusicXML
// alter counts semitones: one koma is 12/53 of one).
#include <array>
#include <string>
#include <string_view>

namespace ulvo::interchange {

struct AccidentalName {
  char16_t glyph;
  std::string_view musicXml;  // the accidental value
  std::string_view smufl;     // the SMuFL glyph
};

inline constexpr std::array<AccidentalName, 8> AccidentalNames = {{
    {u'$', "slash-sharp", "accidentalBuyukMucennebSharp"},
    {u'*', "slash-quarter-sharp", "accidentalKucukMucennebSharp"},
    {u'#', "sharp", "accidentalBakiyeSharp"},
    {u'+', "quarter-sharp", "accidentalKomaSharp"},
    {u'=', "natural", "accidentalNatural"},
    {u'-', "quarter-flat", "accidentalKomaFlat"},
    {u'b', "slash-flat", "accidentalBakiyeFlat"},
    {u'B', "flat", "accidentalKucukMucennebFlat"},
}};

// The names of a glyph; nullptr for a character that is no accidental.
const AccidentalName* NamesOf(char16_t glyph);
// The glyph a SMuFL glyph name or, failing that, an accidental value names;
// 0 when neither is one of the eight.
char16_t GlyphNamed(std::string_view musicXml, std::string_view smufl = {});

// Semitones of a koma value, and the nearest whole komas of an alter.
double AlterOfKomas(int komas);
int KomasOfAlter(double alter);
// An alter as written: at most four decimals, no trailing zeros ("-0.2264", "1").
std::string FormatAlter(double alter);

}  // namespace ulvo::interchange
