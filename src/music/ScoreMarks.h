#pragma once
// Marks that stand at a place in the music, written in the score text as a
// bracket text that starts with the section sign: `["§9/8 Aksak =120"]`.
//
//  - "N/D", then optionally a blank and an usul name, then optionally a blank
//    and "=T": a change of time signature (and usul, and tempo) from the bar
//    it stands in on. N and D are whole numbers of one or two digits, as the
//    signature dialog takes them; T is 20..400 beats of D a minute.
//  - D.C., D.S. (each optionally "al Fine" or "al Coda"), Fine, Coda, To Coda:
//    a jump.
//  - any other text: a section mark (1. Hane, Teslim, Meyan …).
// The mark's bracket holds no notes: its "]" follows the quote at once.
#include <string>
#include <string_view>

#include "score/Document.h"

namespace ulvo::music {

inline constexpr char16_t MarkSign = u'\u00A7';

enum class MarkKind : uint8_t { None, Meter, Jump, Section };

enum class JumpWord : uint8_t {
  None,
  DaCapo,
  DaCapoAlFine,
  DaCapoAlCoda,
  DalSegno,
  DalSegnoAlFine,
  DalSegnoAlCoda,
  Fine,
  Coda,
  ToCoda,
};

struct ScoreMark {
  MarkKind kind = MarkKind::None;
  TimeSignature time;  // Meter
  std::u16string usul;  // Meter: the usul's name, empty when none is given
  int tempo = 0;        // Meter: beats of time.BeatUnit a minute, 0 when none is given
  JumpWord jump = JumpWord::None;
  std::u16string text;  // everything after the sign
};

inline constexpr int MinMarkTempo = 20;
inline constexpr int MaxMarkTempo = 400;

// A bracket text (what stands between "[" and its quote) read as a mark;
// kind None when it does not start with the sign.
ScoreMark ParseMark(std::u16string_view bracketText);

// The text of a change of time signature, e.g. u"§10/8 Aksaksemai =120"
// (usul and tempo left out when empty or 0).
std::u16string MeterMarkText(const TimeSignature& time, std::u16string_view usul, int tempo);

// The mark as it is written into the score text: "[", the text, the quote, "]".
std::u16string MarkBracket(std::u16string_view markText);

}  // namespace ulvo::music
