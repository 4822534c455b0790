#pragma once
// The document: the score text, the cursor and everything the editor keeps
// about the score being written.
#include <array>
#include <cstdint>
#include <string>

#include "score/Alphabets.h"
#include "score/ExtensionBlock.h"

namespace ulvo {

// Texts and positions are held in 16-bit counts: the text never grows past this.
inline constexpr int MaxScoreLength = 32767;

struct KeySignature {
  int16_t Last = -1;                    // index of the last entry in use; -1 = empty
  std::array<int16_t, 7> Accidental{};  // position in AccidentalSymbols, 1..8
  std::array<int16_t, 7> Pitch{};       // position in PitchLetters, 1..23
  int Count() const { return Last + 1; }
  bool operator==(const KeySignature&) const = default;
};

struct TimeSignature {
  int16_t Beats = 4;
  int16_t BeatUnit = 4;
  bool operator==(const TimeSignature&) const = default;
};

struct Document {
  std::u16string ScoreText;      // the score, 1-based positions in the code
  int CursorPos = 0;             // characters left of the cursor, 0..length
  char16_t CurrentDuration = u'4';
  ulvo::KeySignature KeySignature;
  ulvo::TimeSignature TimeSignature;
  int16_t LineSlots = 40;        // slots on one system: 39 - KeySignature.Last
  bool Modified = false;
  std::string DocumentPath;      // the file name's bytes; empty for an unnamed document
  bool BracketTextEntry = false;
  bool StartupDone = false;
  ExtensionBlock Extension;      // title, lyrics and the rest after the score text

  int Length() const { return static_cast<int>(ScoreText.size()); }
  // The character at 1-based position k; NoChar outside the text.
  char16_t At(int k) const {
    return (k >= 1 && k <= Length()) ? ScoreText[static_cast<std::size_t>(k - 1)] : NoChar;
  }
  // Makes LineSlots current for the key signature.
  void UpdateLineSlots() { LineSlots = SlotsPerSystem(KeySignature); }
  static int16_t SlotsPerSystem(const ulvo::KeySignature& key) {
    return static_cast<int16_t>(39 - key.Last);
  }
};

// The character at 1-based position k of text; NoChar outside it.
inline char16_t CharAt(std::u16string_view text, int k) {
  return (k >= 1 && k <= static_cast<int>(text.size())) ? text[static_cast<std::size_t>(k - 1)] : NoChar;
}

}  // namespace ulvo
