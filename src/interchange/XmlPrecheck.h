#pragma once
// A MusicXML file's bytes looked at before the XML is parsed: the encoding
// its declaration names (Turkish files often come in ISO-8859-9 or
// Windows-1254, which the parser does not know: they are turned into UTF-8
// here), and whether its first part holds more measures or notes than any
// score text could, so that such a file is refused before it is parsed.
#include <string>
#include <string_view>

namespace ulvo::interchange {

struct XmlText {
  std::string_view bytes;  // the file's, or `converted`'s
  bool utf8 = false;       // converted to UTF-8: the declaration no longer holds
  std::string converted;
  std::string error;       // Turkish: an encoding that cannot be read
};
XmlText XmlAsUnicode(std::string_view bytes);

// Why a file with this text is refused at once ("" when it is not).
std::string FirstPartTooLarge(std::string_view xml);

}  // namespace ulvo::interchange
