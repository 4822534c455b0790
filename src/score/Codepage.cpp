#include "score/Codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace ulvo {
namespace {

// Windows-1254 as two lookup tables, asked of the C library's converter once
// and never changed afterwards: byte -> character, and the defined characters
// sorted for the way back.
struct CodepageTables {
  std::array<char16_t, 256> toChar{};
  std::array<bool, 256> defined{};
  std::array<std::pair<char16_t, uint8_t>, 256> toByte{};  // sorted by character
  std::size_t toByteCount = 0;
};

// The character of one byte, or nothing when the code page leaves it undefined.
bool DecodeOneByte(iconv_t converter, uint8_t byte, char16_t& ch) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
  // One byte must give exactly one UTF-16 unit.
  if (inLeft != 0 || sizeof out - outLeft != 2) return false;
  ch = static_cast<char16_t>(out[0] | (out[1] << 8));
  return true;
}

CodepageTables BuildTables() {
  CodepageTables t;
  iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1254");
  if (converter != reinterpret_cast<iconv_t>(-1)) {
    for (int b = 0; b < 256; ++b) {
      char16_t ch = 0;
      if (DecodeOneByte(converter, static_cast<uint8_t>(b), ch)) {
        t.toChar[static_cast<std::size_t>(b)] = ch;
        t.defined[static_cast<std::size_t>(b)] = true;
      }
    }
    iconv_close(converter);
  } else {
    // Without the converter only the ASCII half is certain: the code page
    // agrees with ASCII there.
    for (int b = 0; b < 128; ++b) {
      t.toChar[static_cast<std::size_t>(b)] = static_cast<char16_t>(b);
      t.defined[static_cast<std::size_t>(b)] = true;
    }
  }
  for (int b = 0; b < 256; ++b)
    if (t.defined[static_cast<std::size_t>(b)])
      t.toByte[t.toByteCount++] = {t.toChar[static_cast<std::size_t>(b)], static_cast<uint8_t>(b)};
  std::sort(t.toByte.begin(), t.toByte.begin() + static_cast<std::ptrdiff_t>(t.toByteCount));
  return t;
}

const CodepageTables& Tables() {
  static const CodepageTables tables = BuildTables();
  return tables;
}

// The byte of ch and true, or false when the code page has none.
bool ByteOf(const CodepageTables& t, char16_t ch, uint8_t& byte) {
  const auto* first = t.toByte.data();
  const auto* last = first + t.toByteCount;
  const auto* it = std::lower_bound(first, last, ch, [](const auto& entry, char16_t c) { return entry.first < c; });
  if (it == last || it->first != ch) return false;
  byte = it->second;
  return true;
}

}  // namespace

bool FitsWindows1254(char16_t c) {
  uint8_t byte = 0;
  return ByteOf(Tables(), c, byte);
}

std::optional<std::string> EncodeWindows1254(std::u16string_view text) {
  const CodepageTables& t = Tables();
  std::string bytes;
  bytes.reserve(text.size());
  for (char16_t c : text) {
    uint8_t byte = 0;
    if (!ByteOf(t, c, byte)) return std::nullopt;
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

std::optional<std::u16string> DecodeWindows1254(std::string_view bytes) {
  const CodepageTables& t = Tables();
  std::u16string text;
  text.reserve(bytes.size());
  for (char b : bytes) {
    const auto index = static_cast<std::size_t>(static_cast<uint8_t>(b));
    if (!t.defined[index]) return std::nullopt;
    text.push_back(t.toChar[index]);
  }
  return text;
}

}  // namespace ulvo
