#pragma once
// Names the MusicXML writer and reader share: note types, syllables, the
// fields that carry what MusicXML has no element for, the third sign's words.
#include <string_view>

#include "music/Lyrics.h"

namespace ulvo::interchange {

inline constexpr std::string_view Steps = "CDEFGAB";

// The miscellaneous fields of the identification.
inline constexpr std::string_view MakamField = "makam";
inline constexpr std::string_view UsulField = "usul";
inline constexpr std::string_view FormField = "form";
inline constexpr std::string_view AhenkField = "ahenk";

// The third sign above the staff has no MusicXML element: it travels as words.
inline constexpr std::string_view ThirdSignWords = "\u00A9";

// The note type of a duration digit ("whole" .. "64th"; a rest "0" is a
// sixty-fourth); empty for no digit.
std::string_view TypeOfDigit(char16_t digit);
// The type a time signature's lower number names (4 "quarter"); empty when
// it names none.
std::string_view TypeOfBeatUnit(int beatUnit);
// The value of a type in whole notes as a power: "whole" 0, "half" 1 ..
// "64th" 6; -1 for any other.
int PowerOfType(std::string_view type);

std::string_view SyllabicName(music::Syllabic syllabic);
music::Syllabic SyllabicOf(std::string_view name);

}  // namespace ulvo::interchange
