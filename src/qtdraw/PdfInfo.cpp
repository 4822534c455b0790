/*
 * Builds the update purely by appending text: it reads four numbers from the last trailer, copies
 * the information dictionary's entries, then writes the new object, its cross-reference and a
 * trailer. Each offset is the string's length just before the part is added, so the order of the
 * appends matters. When a needed piece is not found, the input comes back as it was.
 */
#include "qtdraw/PdfInfo.h"

#include <charconv>
#include <optional>

namespace ulvo {

namespace {

// The whole number after `key` in the trailer ("/Size 23"), if any.
std::optional<long long> NumberAfter(std::string_view text, std::string_view key) {
  // Takes the first match and stops at the first non-digit: "/Info 12 0 R" yields 12.
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t i = at + key.size();
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) ++i;
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data() + i) return std::nullopt;
  return value;
}

// A text string as PDF writes one in any script: UTF-16BE with its byte
// order mark, in hexadecimal.
std::string HexText(std::u16string_view text) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  // "Aç" becomes <FEFF004100E7>. A character outside the 16-bit range is written as its two
  // surrogates, as UTF-16BE requires.
  std::string out = "<FEFF";
  for (const char16_t c : text)
    for (const int shift : {12, 8, 4, 0}) out += Digits[(c >> shift) & 0xF];
  return out + ">";
}

}  // namespace

std::string WithPdfAuthor(std::string pdf, std::u16string_view author) {
  if (author.empty()) return pdf;
  // Searches from the end, since the last trailer is the one in force.
  const std::size_t trailerAt = pdf.rfind("trailer");
  if (trailerAt == std::string::npos) return pdf;
  const std::string_view trailer = std::string_view(pdf).substr(trailerAt);
  const std::optional<long long> size = NumberAfter(trailer, "/Size");
  const std::optional<long long> info = NumberAfter(trailer, "/Info");
  const std::optional<long long> root = NumberAfter(trailer, "/Root");
  const std::optional<long long> previous = NumberAfter(trailer, "startxref");
  if (!size || !info || !root || !previous) return pdf;
  // The old dictionary's entries, kept as they are.
  const std::string head = std::to_string(*info) + " 0 obj";
  const std::size_t objectAt = pdf.find(head);
  if (objectAt == std::string::npos) return pdf;
  const std::size_t open = pdf.find("<<", objectAt);
  const std::size_t close = pdf.find(">>", open);
  if (open == std::string::npos || close == std::string::npos) return pdf;
  const std::string entries = pdf.substr(open + 2, close - open - 2);

  if (pdf.back() != '\n') pdf += '\n';
  // Taken after the line break is added, because the cross-reference must point at the object
  // number's first digit.
  const std::size_t objectOffset = pdf.size();
  // The object keeps its number, so references to it now lead to this later copy.
  pdf += head + "\n<<" + entries + "/Author " + HexText(author) + "\n>>\nendobj\n";
  const std::size_t xrefOffset = pdf.size();
  std::string offset = std::to_string(objectOffset);
  // Cross-reference offsets have exactly ten digits: 1234 becomes 0000001234. The min keeps the
  // unsigned subtraction from wrapping.
  offset.insert(0, 10 - std::min<std::size_t>(10, offset.size()), '0');
  pdf += "xref\n" + std::to_string(*info) + " 1\n" + offset + " 00000 n \n";
  // /Prev leads readers to the old table for the other objects, while startxref names the new one.
  pdf += "trailer\n<<\n/Size " + std::to_string(*size) + "\n/Info " + std::to_string(*info) + " 0 R\n/Root " +
         std::to_string(*root) + " 0 R\n/Prev " + std::to_string(*previous) + "\n>>\nstartxref\n" +
         std::to_string(xrefOffset) + "\n%%EOF\n";
  return pdf;
}

}  // namespace ulvo
