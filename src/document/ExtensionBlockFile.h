#pragma once
// The extension block in the file: the lines after the score text, read,
// checked and written, and the check of a value before it is stored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "score/ExtensionBlock.h"

namespace ulvo {

// Reads the lines that follow the score-text line (without their line ends);
// firstLine is the file's number of the first of them. Without the marker
// line they are no block and are passed over. False with a Turkish
// description naming the line when the block is wrong; block is then as it was.
[[nodiscard]] bool ReadExtensionBlock(const std::vector<std::string_view>& lines, int firstLine, ExtensionBlock& block,
                        std::string& error);
// The marker and a line for every value that differs from its default, in the
// written order, CR LF each, Windows-1254; empty when there is none.
std::string EncodeExtensionBlock(const ExtensionBlock& block);
// The first character of value that no block line can hold: a control
// character (a line end among them) or one Windows-1254 lacks.
std::optional<char16_t> UnstorableCharacter(std::u16string_view value);
// The message that refuses such a value in the field named what; empty when
// the value can be stored.
std::string UnstorableMessage(std::string_view what, std::u16string_view value);

}  // namespace ulvo
