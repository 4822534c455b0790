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
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", alter);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

}  // namespace ulvo::interchange
