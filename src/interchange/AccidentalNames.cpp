#include "interchange/AccidentalNames.h"

#include <cmath>
#include <algorithm>

#include "score/PlainText.h"

#include "music/Pitch.h"

namespace ulvo::interchange {

const AccidentalName* NamesOf(char16_t glyph) {
  for (const AccidentalName& a : AccidentalNames)
    if (a.glyph == glyph) return &a;
  return nullptr;
}

char16_t GlyphNamed(std::string_view musicXml, std::string_view smufl) {
  for (const AccidentalName& a : AccidentalNames)
    if (!smufl.empty() && a.smufl == smufl) return a.glyph;
  for (const AccidentalName& a : AccidentalNames)
    if (a.musicXml == musicXml) return a.glyph;
  return 0;
}

double AlterOfKomas(int komas) { return komas * 12.0 / music::KomasPerOctave; }

int KomasOfAlter(double alter) {
  // Beyond ten octaves either way an alter means nothing a staff can show.
  constexpr double Reach = 120;
  if (!(std::abs(alter) <= Reach)) alter = std::isnan(alter) ? 0 : std::copysign(Reach, alter);
  return static_cast<int>(std::lround(alter * music::KomasPerOctave / 12.0));
}

std::string FormatAlter(double alter) {
  if (std::abs(alter) < 0.00005) alter = 0;  // no "-0"
  std::string s = FixedDecimal(alter, 4);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace ulvo::interchange
