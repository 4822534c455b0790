// make_font_metrics FONT.ttf OUT.cpp: writes the font table of
// src/render/FontMetricsData.cpp from a font file (DejaVu Sans Book, from
// Debian's fonts-dejavu-core) with FreeType: the unhinted advance of every
// character of the Windows-1254 repertoire, the kerning between any two of
// them, and the font's ascent and descent. Build it with the CMake target
// make_font_metrics (needs libfreetype-dev) and run:
//   build/make_font_metrics /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf src/render/FontMetricsData.cpp
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "score/Codepage.h"

namespace {

struct Entry {
  char16_t c;
  FT_UInt glyph;
  long advance;
};

std::string Hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%04X", value);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_font_metrics FONT.ttf OUT.cpp\n");
    return 2;
  }
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
    std::fprintf(stderr, "make_font_metrics: cannot open %s\n", argv[1]);
    return 1;
  }
  const auto advanceOf = [face](FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return -1L;
    return static_cast<long>(face->glyph->advance.x);
  };

  // Every printable character of the code page that the font holds, in the
  // order of the characters (the bytes are not in that order above 0x7F).
  std::vector<Entry> entries;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const char b = static_cast<char>(byte);
    const auto decoded = ulvo::DecodeWindows1254(std::string_view(&b, 1));
    if (!decoded || decoded->size() != 1 || (*decoded)[0] == 0x7F || ((*decoded)[0] >= 0x80 && (*decoded)[0] < 0xA0))
      continue;
    const char16_t c = (*decoded)[0];
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    if (glyph == 0) continue;
    // The soft hyphen is invisible inside a line: text shaping gives it no
    // width and no kerning with its neighbours.
    if (c == 0x00AD) {
      entries.push_back({c, 0, 0});
      continue;
    }
    entries.push_back({c, glyph, advanceOf(glyph)});
  }
  // The font joins f with f, i and l into ligatures (its standard ligatures
  // are the Unicode ones), as text shaping draws them: "ff" is narrower than
  // two f. The table holds their advances and kerning as for characters.
  struct Ligature {
    const char* parts;
    char16_t c;
  };
  const Ligature ligatures[] = {{"ffi", 0xFB03}, {"ffl", 0xFB04}, {"ff", 0xFB00}, {"fi", 0xFB01}, {"fl", 0xFB02}};
  std::vector<Ligature> held;
  for (const Ligature& ligature : ligatures) {
    const FT_UInt glyph = FT_Get_Char_Index(face, ligature.c);
    if (glyph == 0) continue;
    entries.push_back({ligature.c, glyph, advanceOf(glyph)});
    held.push_back(ligature);
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.c < b.c; });

  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "make_font_metrics: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out,
               "// Written by tools/make_font_metrics.cpp from %s %s (%s): do not edit.\n"
               "#include \"render/FontMetricsData.h\"\n\n"
               "namespace ulvo::font::data {\n\n",
               face->family_name, face->style_name, argv[1]);
  std::fprintf(out, "const int UnitsPerEm = %d;\n", face->units_per_EM);
  std::fprintf(out, "const int AscentUnits = %d;\n", face->ascender);
  std::fprintf(out, "const int DescentUnits = %d;\n", -face->descender);
  std::fprintf(out, "const int MissingAdvanceUnits = %ld;\n\n", advanceOf(0));

  std::fprintf(out, "const Advance Advances[] = {");
  for (std::size_t k = 0; k < entries.size(); ++k)
    std::fprintf(out, "%s{%s, %ld},", k % 6 == 0 ? "\n    " : " ", Hex(entries[k].c).c_str(), entries[k].advance);
  std::fprintf(out, "\n};\nconst std::size_t AdvanceCount = sizeof Advances / sizeof Advances[0];\n\n");

  // Pairs in the order of (left, right), as the lookup searches them.
  std::fprintf(out, "const Kerning Kernings[] = {");
  int pairs = 0;
  for (const Entry& left : entries) {
    for (const Entry& right : entries) {
      FT_Vector kern{};
      if (left.glyph == 0 || right.glyph == 0) continue;
      if (FT_Get_Kerning(face, left.glyph, right.glyph, FT_KERNING_UNSCALED, &kern) != 0 || kern.x == 0) continue;
      std::fprintf(out, "%s{%s%04X, %ld},", pairs % 4 == 0 ? "\n    " : " ", Hex(left.c).c_str(),
                   static_cast<unsigned>(right.c), kern.x);
      ++pairs;
    }
  }
  std::fprintf(out, "\n};\nconst std::size_t KerningCount = sizeof Kernings / sizeof Kernings[0];\n\n");

  std::fprintf(out, "const Ligature Ligatures[] = {");
  for (const Ligature& ligature : held) std::fprintf(out, "\n    {u\"%s\", %s},", ligature.parts, Hex(ligature.c).c_str());
  std::fprintf(out, "\n};\nconst std::size_t LigatureCount = sizeof Ligatures / sizeof Ligatures[0];\n\n"
                    "}  // namespace ulvo::font::data\n");
  const bool written = std::fclose(out) == 0;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!written) {
    std::fprintf(stderr, "make_font_metrics: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(stderr, "%zu characters, %d kerning pairs\n", entries.size(), pairs);
  return 0;
}
