#include "interchange/AccidentalNames.h"

#include <cmath>
#include <cstdio>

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

int KomasOfAlter(double alter) { return static_cast<int>(std::lround(alter * music::KomasPerOctave / 12.0)); }

std::string FormatAlter(double alter) {
  if (std::abs(alter) < 0.00005) alter = 0;  // no "-0"
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%.4f", alter);
  std::string_view s(text, static_cast<std::size_t>(n));
  while (s.back() == '0') s.remove_suffix(1);
  if (s.back() == '.') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace ulvo::interchange
