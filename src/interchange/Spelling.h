#pragma once
// A pitch in komas written with the eight glyphs: the glyph whose table value
// lies nearest, and where none lies near, the neighbouring note name.
#include <string_view>

namespace ulvo::interchange {

struct Spelling {
  int noteName = 0;   // 0 C .. 6 B
  int octave = 4;     // scientific: 4 is the octave of C4
  char16_t glyph = 0; // one of AccidentalSymbols ("=" for a natural)
  int komas = 0;      // from the note name's natural
};

// The glyph among the eight whose table value lies nearest to komas, within
// `reach` komas; 0 when none does.
char16_t NearestGlyph(int komas, int reach);

// The note name, octave and komas from its natural as one of the eight
// glyphs: the nearest within 2 komas; else on the neighbouring note name
// (below for a flat, above for a sharp) where a glyph lies within 2 komas;
// else the nearest glyph with komas as they are. Komas of an octave or more
// first move the octave.
Spelling Spell(int noteName, int octave, int komas);

// The pitch letter of a note name and octave, and whether it had to be moved
// by octaves into the 23 letters (F3 .. G6).
struct Placed {
  char16_t letter = 0;
  bool folded = false;
};
Placed PlaceOnStaff(int noteName, int octave);

// A note name from a letter: A..G (any case) as the staff names them.
int NoteNameOfStep(char step);

}  // namespace ulvo::interchange
