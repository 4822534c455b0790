#pragma once
// What the reader makes sure of before it takes bytes for a score: a file in
// the short form is one well-formed score text and nothing else, and a text
// written in UTF-8 by another program is named as such instead of being read
// as Windows-1254 letters that mean something else.
#include <string>
#include <string_view>

namespace ulvo {

// The score text of a file whose first line is not a number, or false with a
// description of what the file is instead (a byte-order mark, UTF-16, NUL
// bytes, CR line ends, a number the reader does not take, a text that is no
// score, lines after the score).
// The score text held by line (line number lineNumber): at most the longest
// text, in Windows-1254, not UTF-8; false with a description otherwise.
[[nodiscard]] bool DecodeScoreLine(std::string_view line, int lineNumber, std::u16string& text, std::string& error);
[[nodiscard]] bool ReadShortForm(std::string_view bytes, std::u16string& text, std::string& error);

}  // namespace ulvo
