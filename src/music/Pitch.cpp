#include "music/Pitch.h"

#include <array>
#include <cmath>

#include "score/Alphabets.h"

namespace ulvo::music {

namespace {

constexpr std::array<int, 7> Naturals = {0, 9, 18, 22, 31, 40, 49};
constexpr std::array<std::string_view, 7> TurkishNames = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
// In the order of AccidentalSymbols: "$*#+=-bB".
constexpr std::array<int, 8> GlyphValues = {8, 5, 4, 1, 0, -1, -4, -5};
// The letter D (C4) is the fifth staff position.
constexpr int C4Position = 5;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int NoteNameOf(char16_t letter) {
  const int p = PositionIn(letter, PitchLetters);
  if (p == 0) return -1;
  return ((p - C4Position) % 7 + 7) % 7;
}

int OctaveOf(char16_t letter) { return 4 + FloorDiv(PositionIn(letter, PitchLetters) - C4Position, 7); }

int NaturalKomas(int noteName) { return Naturals[static_cast<std::size_t>(noteName)]; }

int NaturalPitch(char16_t letter) {
  return (OctaveOf(letter) - 4) * KomasPerOctave + NaturalKomas(NoteNameOf(letter));
}

std::string_view TurkishNoteName(int noteName) { return TurkishNames[static_cast<std::size_t>(noteName)]; }

int TableValue(char16_t glyph) {
  const int a = PositionIn(glyph, AccidentalSymbols);
  return a == 0 ? 0 : GlyphValues[static_cast<std::size_t>(a - 1)];
}

double MidiSemitones(int koma, int ahenk) {
  return 69.0 + static_cast<double>(koma + ahenk - A4Koma) * 12.0 / KomasPerOctave;
}

double Frequency(int koma, int ahenk) {
  return 440.0 * std::pow(2.0, static_cast<double>(koma + ahenk - A4Koma) / KomasPerOctave);
}

}  // namespace ulvo::music
