#include "interchange/XmlPrecheck.h"

#include <algorithm>

#include "score/Codepage.h"
#include "score/Document.h"
#include "score/PlainText.h"
#include "score/Utf.h"

namespace ulvo::interchange {

namespace {

// The encoding named in the XML declaration, in lower case ("" when none).
std::string DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  const std::size_t name = declaration.find("encoding");
  if (name == std::string_view::npos) return {};
  const std::size_t quote = declaration.find_first_of("\"'", name);
  if (quote == std::string_view::npos) return {};
  const std::size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string_view::npos) return {};
  return AsciiLower(declaration.substr(quote + 1, end - quote - 1));
}

bool IsAnyOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Bytes of ISO-8859-9 (isoLatin5) or Windows-1254 as UTF-8. The two agree
// from 0xA0 up; below, ISO-8859-9 has the control characters where
// Windows-1254 has its punctuation, and a byte Windows-1254 leaves undefined
// becomes U+FFFD.
std::string TurkishToUtf8(std::string_view bytes, bool isoLatin5) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      out += byte;
      continue;
    }
    std::u16string c(1, static_cast<char16_t>(b));
    if (!isoLatin5 || b >= 0xA0) c = DecodeWindows1254(std::string_view(&byte, 1)).value_or(u"\uFFFD");
    out += U16ToUtf8(c);
  }
  return out;
}

// Whether a tag named `name` starts at `at` ("<measure", not "<measure-style").
bool TagAt(std::string_view xml, std::size_t at, std::string_view name) {
  if (xml.compare(at, name.size(), name) != 0) return false;
  const std::size_t after = at + name.size();
  return after < xml.size() && std::string_view(" \t\r\n/>").find(xml[after]) != std::string_view::npos;
}

}  // namespace

XmlText XmlAsUnicode(std::string_view bytes) {
  XmlText text;
  text.bytes = bytes;
  const std::string encoding = DeclaredEncoding(bytes);
  if (IsAnyOf(encoding, {"iso-8859-9", "iso8859-9", "iso_8859-9", "latin5", "l5", "windows-1254", "cp1254"})) {
    text.converted = TurkishToUtf8(bytes, encoding.find("1254") == std::string::npos);
    text.bytes = text.converted;
    text.utf8 = true;
    return text;
  }
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (encoding.empty() || ascii ||
      IsAnyOf(encoding, {"utf-8", "utf8", "utf-16", "utf-16le", "utf-16be", "utf-32", "us-ascii", "ascii",
                         "iso-8859-1", "iso8859-1", "latin1", "latin-1"}))
    return text;
  text.error = "MusicXML dosyası \"" + Shortened(encoding, 40) +
               "\" kodlamasıyla yazılmış; okunan kodlamalar UTF-8, UTF-16, ISO-8859-1, ISO-8859-9 ve Windows-1254.";
  return text;
}

std::string FirstPartTooLarge(std::string_view xml) {
  // The first part (the only one read) from its start tag to its end tag.
  std::size_t at = 0;
  while ((at = xml.find("<part", at)) != std::string_view::npos && !TagAt(xml, at, "<part")) ++at;
  if (at == std::string_view::npos) return {};
  // Each measure takes a bar line; notes beyond a text's length in chords,
  // other voices and staves are allowed for generously.
  constexpr std::size_t MaxMeasures = MaxScoreLength;
  constexpr std::size_t MaxNotes = 8 * static_cast<std::size_t>(MaxScoreLength);
  std::size_t measures = 0;
  std::size_t notes = 0;
  while ((at = xml.find('<', at + 1)) != std::string_view::npos) {
    // Told apart by the letter after "<": most tags are none of the three.
    const char next = at + 1 < xml.size() ? xml[at + 1] : '\0';
    if (next == '/') {
      if (xml.compare(at, 7, "</part>") == 0) break;
      continue;
    }
    if (next == 'm' && TagAt(xml, at, "<measure")) ++measures;
    else if (next == 'n' && TagAt(xml, at, "<note")) ++notes;
    else continue;
    if (measures > MaxMeasures || notes > MaxNotes)
      return "MusicXML dosyasının ilk partisi bir nota metnine sığmayacak kadar çok " +
             std::string(measures > MaxMeasures ? "ölçü" : "nota") + " tutuyor; bir nota metni en çok " +
             GroupedCount(MaxScoreLength) + " karakter olabilir.";
  }
  return {};
}

}  // namespace ulvo::interchange
