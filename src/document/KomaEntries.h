#pragma once
// The komas a score gives its accidentals, as the file holds them: entries
// "GL:V" separated by blanks, each giving accidental G on the note name of
// pitch letter L, in every octave, the value V in whole komas, -9..+9 with
// its sign ("-T:-2": the mirrored flat on B is two komas down). Only read and
// checked here; what the values do to the pitches is the music model's.
#include <string>
#include <string_view>
#include <vector>

namespace ulvo {

struct KomaEntry {
  char16_t accidental = 0;  // one of AccidentalSymbols
  char16_t letter = 0;      // one of PitchLetters, as written
  int komas = 0;            // -9..+9
  bool operator==(const KomaEntry&) const = default;
};

struct KomaReading {
  std::vector<KomaEntry> entries;  // in the order written
  std::string error;               // in Turkish; empty when the text is right
  bool ok() const { return error.empty(); }
};

// Reads a whole value. An accidental given twice for one note name (in any
// octave: "-T" and "-t" are both B) is an error, like a malformed entry.
KomaReading ReadKomaEntries(std::u16string_view text);

// The note name of a pitch letter, 0 for C up to 6 for B; -1 for no letter.
int NoteNameOf(char16_t letter);

}  // namespace ulvo
