#pragma once
// The names of a piece's sections as the makam corpus writes them in its
// lyric columns: in capitals ("SAZ", "1. HANE", "TESLİM"), beside sung
// syllables in small letters.
#include <string>
#include <string_view>

namespace ulvo::interchange {

bool LowerCase(char16_t c);
bool UpperCase(char16_t c);
bool HasLetter(std::u16string_view text);

// Two capitals or more and no small letter but in the joining words "ve"
// and "i" ("1. HANE ve MÜLÂZİME", "HÂNE-i SÂNİ"). A single capital is a
// sung vowel ("A", "Â").
bool SectionLabel(std::u16string_view text);

// A section's name as a few files write it, in small letters: "2. Hane",
// "3. Haneye" (on to the third hane), "Karar".
bool SmallSectionName(std::u16string_view text);

// "1. HANE" as a musician writes it: "1. Hane" (Turkish İ and I); all in
// small letters when not `capitalFirst`.
std::u16string TitleCase(std::u16string_view text, bool capitalFirst = true);

}  // namespace ulvo::interchange
