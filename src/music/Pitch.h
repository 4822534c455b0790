#pragma once
// Pitch in komas: 53 to the octave. The staff's 23 letters are F3 .. G6 under
// the G clef; a note's pitch is its letter's natural plus the koma value of
// the accidental in force. A koma pitch here counts komas above C4 natural,
// so C4 is 0, A4 natural is 40 and C5 is 53.
#include <cstdint>
#include <string_view>

namespace ulvo::music {

inline constexpr int KomasPerOctave = 53;
// A4 natural (the letter L) sounds 440 Hz when nothing transposes it.
inline constexpr int A4Koma = 40;

// Note names counted from C: 0 C (Do), 1 D, 2 E, 3 F, 4 G, 5 A, 6 B (Si).
// The note name of a pitch letter, or -1 when ch is no pitch letter.
int NoteNameOf(char16_t letter);
// The octave of a pitch letter in scientific numbering (D is C4, so 4).
int OctaveOf(char16_t letter);
// Komas of a note name's natural above its octave's C: 0 9 18 22 31 40 49.
int NaturalKomas(int noteName);
// The natural pitch of a letter in komas above C4 (D 0, L 40, d 53, Q -31).
int NaturalPitch(char16_t letter);
// The Turkish name of a note name: "Do" "Re" "Mi" "Fa" "Sol" "La" "Si".
std::string_view TurkishNoteName(int noteName);

// The koma value an accidental glyph stands for in the table of the eight:
// "$" +8, "*" +5, "#" +4, "+" +1, "=" 0, "-" -1, "b" -4, "B" -5; 0 for any
// other character.
int TableValue(char16_t glyph);

// The pitch in (fractional) MIDI semitones of a koma pitch transposed by
// `ahenk` komas: A4 natural with ahenk 0 is exactly 69.
double MidiSemitones(int koma, int ahenk);
// The frequency in Hz of the same pitch.
double Frequency(int koma, int ahenk);

}  // namespace ulvo::music
