#pragma once
// The code alphabets of the score text. The 1-based position of a character
// in its alphabet is used as a number: a staff position, a duration index,
// a bar kind, an accidental, a group mark or a sign.
#include <cstdint>
#include <string_view>

namespace ulvo {

// 23 staff positions, lowest first: Q (F3, third ledger line below) .. x (G6).
inline constexpr std::u16string_view PitchLetters = u"QXYZDRMFSLTdrmfsltuvwqx";
// whole, half, quarter, 8th, 16th, 32nd, 64th, grace
inline constexpr std::u16string_view DurationDigits = u"12487560";
// single, double, repeat start, repeat end, final
inline constexpr std::u16string_view BarSymbols = u"/|{}!";
// four sharps, natural, mirrored flat, slashed flat, flat
inline constexpr std::u16string_view AccidentalSymbols = u"$*#+=-bB";
// bracket open, end of bracket text, bracket close, group open, slur close, triplet close
inline constexpr std::u16string_view GroupSymbols = u"[\"]()3";
// segno, coda, the third sign
inline constexpr std::u16string_view SignSymbols = u"\u00AB\u00BB\u00A9";

// Single characters with a meaning of their own.
inline constexpr char16_t BlankSlot = u'@';
inline constexpr char16_t RestSign = u'?';
inline constexpr char16_t DotSign = u'.';
inline constexpr char16_t BeamBreak = u'\'';
inline constexpr char16_t PendingSign = u'\\';
inline constexpr char16_t BracketOpen = u'[';
inline constexpr char16_t BracketTextEnd = u'"';
inline constexpr char16_t BracketClose = u']';
inline constexpr char16_t GroupOpen = u'(';
inline constexpr char16_t SlurClose = u')';
inline constexpr char16_t TripletClose = u'3';
// The character outside the text: it belongs to no alphabet.
inline constexpr char16_t NoChar = 0;

// 1-based position of ch in alphabet and true; alphabet length + 1 and false
// when ch is not in it. NoChar is never found.
bool IndexIn(char16_t ch, std::u16string_view alphabet, int16_t& position);
// The whole-string form: an empty string or one of two or more characters is
// never found.
bool IndexIn(std::u16string_view ch, std::u16string_view alphabet, int16_t& position);

namespace alphabet_tables {

// Every code alphabet's positions by character, for a lookup in place of a
// search: all their characters are below 256.
struct Positions {
  int8_t of[256] = {};
};
constexpr Positions PositionsOf(std::u16string_view alphabet) {
  Positions positions;
  for (std::size_t k = alphabet.size(); k-- > 0;) positions.of[alphabet[k]] = static_cast<int8_t>(k + 1);
  return positions;
}
inline constexpr Positions Pitch = PositionsOf(PitchLetters);
inline constexpr Positions Duration = PositionsOf(DurationDigits);
inline constexpr Positions Bar = PositionsOf(BarSymbols);
inline constexpr Positions Accidental = PositionsOf(AccidentalSymbols);
inline constexpr Positions Group = PositionsOf(GroupSymbols);
inline constexpr Positions Sign = PositionsOf(SignSymbols);

// The table of a code alphabet given whole; none for any other string.
inline const Positions* Of(std::u16string_view alphabet) {
  const auto is = [&](std::u16string_view code) {
    return alphabet.data() == code.data() && alphabet.size() == code.size();
  };
  if (is(PitchLetters)) return &Pitch;
  if (is(DurationDigits)) return &Duration;
  if (is(BarSymbols)) return &Bar;
  if (is(AccidentalSymbols)) return &Accidental;
  if (is(GroupSymbols)) return &Group;
  if (is(SignSymbols)) return &Sign;
  return nullptr;
}

}  // namespace alphabet_tables

// Position in the alphabet, or 0 when not in it. Inline: the walk asks it
// for nearly every character; a code alphabet is looked up in its table.
inline int16_t PositionIn(char16_t ch, std::u16string_view alphabet) {
  if (ch == NoChar) return 0;
  if (const alphabet_tables::Positions* table = alphabet_tables::Of(alphabet))
    return ch < 256 ? table->of[ch] : 0;
  for (std::size_t k = 0; k < alphabet.size(); ++k)
    if (alphabet[k] == ch) return static_cast<int16_t>(k + 1);
  return 0;
}
inline bool IsIn(char16_t ch, std::u16string_view alphabet) { return PositionIn(ch, alphabet) != 0; }

inline bool IsPitchLetter(char16_t c) { return IsIn(c, PitchLetters); }
inline bool IsDurationDigit(char16_t c) { return IsIn(c, DurationDigits); }
inline bool IsBarSymbol(char16_t c) { return IsIn(c, BarSymbols); }
inline bool IsAccidental(char16_t c) { return IsIn(c, AccidentalSymbols); }
inline bool IsGroupSymbol(char16_t c) { return IsIn(c, GroupSymbols); }
inline bool IsSign(char16_t c) { return IsIn(c, SignSymbols); }
// "(", ")", "3", "]", the bracket characters and the beam break take no slot.
inline bool IsZeroWidth(char16_t c) { return IsGroupSymbol(c) || c == BeamBreak; }
// The characters that take a slot of their own wherever they stand: a note's
// pitch letter, the rest sign, the dot, accidentals, bar symbols, the blank
// slot, signs and the pending sign. A duration digit takes none (its note's
// letter does), nor does a character of no alphabet.
inline bool TakesASlot(char16_t c) {
  return IsPitchLetter(c) || c == RestSign || c == DotSign || IsAccidental(c) || IsBarSymbol(c) ||
         c == BlankSlot || IsSign(c) || c == PendingSign;
}

}  // namespace ulvo
