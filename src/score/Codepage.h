#pragma once
// Windows-1254, the 8-bit code page of the score files (Turkish).
#include <optional>
#include <string>
#include <string_view>

namespace ulvo {

// Whether the code page has a byte for this character.
bool FitsWindows1254(char16_t c);
// The bytes of text, or nothing when a character has no byte.
std::optional<std::string> EncodeWindows1254(std::u16string_view text);
// The characters of bytes, or nothing when a byte is undefined in the code page.
std::optional<std::u16string> DecodeWindows1254(std::string_view bytes);

}  // namespace ulvo
