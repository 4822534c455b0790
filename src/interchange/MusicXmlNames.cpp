/*
 * Translates note types and syllable kinds to and from MusicXML names by position in shared
 * tables, so the order of each table carries its meaning.
 */
#include "interchange/MusicXmlNames.h"

#include <array>

namespace ulvo::interchange {

namespace {

// In the order of the powers: whole 0 .. 64th 6.
constexpr std::array<std::string_view, 7> Types = {"whole", "half", "quarter", "eighth", "16th", "32nd", "64th"};
// The index of a digit is its power: '7' stands at 4 and gives "16th".
constexpr std::u16string_view DigitsByPower = u"1248756";
// Indexed by the value of music::Syllabic, so both must keep the same order.
constexpr std::array<std::string_view, 4> Syllabics = {"single", "begin", "middle", "end"};

}  // namespace

std::string_view TypeOfDigit(char16_t digit) {
  // The rest digit is not in DigitsByPower, so the search below would miss it.
  if (digit == u'0') return Types[6];
  const std::size_t k = DigitsByPower.find(digit);
  return k == std::u16string_view::npos ? std::string_view{} : Types[k];
}

std::string_view TypeOfBeatUnit(int beatUnit) {
  // 8 is 1 << 3, so "eighth"; 6 or 128 matches nothing.
  for (std::size_t k = 0; k < Types.size(); ++k)
    if (beatUnit == (1 << k)) return Types[k];
  return {};
}

int PowerOfType(std::string_view type) {
  for (std::size_t k = 0; k < Types.size(); ++k)
    if (Types[k] == type) return static_cast<int>(k);
  return -1;
}

std::string_view SyllabicName(music::Syllabic syllabic) { return Syllabics[static_cast<std::size_t>(syllabic)]; }

music::Syllabic SyllabicOf(std::string_view name) {
  for (std::size_t k = 0; k < Syllabics.size(); ++k)
    if (Syllabics[k] == name) return static_cast<music::Syllabic>(k);
  // An absent or unknown name makes the syllable a word of its own.
  return music::Syllabic::Single;
}

}  // namespace ulvo::interchange
