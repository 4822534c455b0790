#pragma once
// UTF-8 <-> UTF-16 for texts that cross the program's edges (command line,
// file names, dialogs). Malformed UTF-8 becomes U+FFFD.
#include <string>
#include <string_view>

namespace ulvo {

std::u16string Utf8ToU16(std::string_view utf8);
std::string U16ToUtf8(std::u16string_view text);

}  // namespace ulvo
