#include "document/Codepage.h"

namespace ulvo {

bool FitsWindows1254(char16_t c) { return c < 0x80; }
std::optional<std::string> EncodeWindows1254(std::u16string_view) { return std::nullopt; }
std::optional<std::u16string> DecodeWindows1254(std::string_view) { return std::nullopt; }

}  // namespace ulvo
