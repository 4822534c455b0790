#include "document/ReadChecks.h"

#include <algorithm>

#include "score/Codepage.h"
#include "score/Document.h"
#include "score/TextChecks.h"
#include "score/Utf.h"

namespace ulvo {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

std::string ByteText(unsigned char b) { return std::string("0x") + Hex[b >> 4] + Hex[b & 15]; }

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// UTF-8 that holds letters outside ASCII, every one of which Windows-1254
// also has: a score text that another program wrote in UTF-8. (Bytes that are
// UTF-8 only by chance decode to characters the code page lacks.)
bool LooksLikeUtf8Score(std::string_view line) {
  if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return false;
  const std::u16string text = Utf8ToU16(line);
  if (U16ToUtf8(text) != line) return false;  // not UTF-8
  return std::all_of(text.begin(), text.end(), FitsWindows1254);
}

// A NUL byte: what no text file holds.
std::string NulFlaw(std::string_view line, int lineNumber) {
  const std::size_t nul = line.find('\0');
  if (nul == std::string_view::npos) return {};
  return std::to_string(lineNumber) + ". satırın " + std::to_string(nul + 1) +
         ". baytı NUL (0x00); bu bir metin dosyası değil.";
}

// The bytes of a file that cannot be a text of one byte per character at all.
std::string EncodingFlaw(std::string_view bytes, std::string_view firstLine) {
  if (StartsWith(bytes, "\xEF\xBB\xBF"))
    return "Dosya bir UTF-8 bayt sırası işaretiyle (BOM) başlıyor; nota dosyaları işaretsiz, Windows-1254 "
           "kod sayfasında yazılır.";
  const bool utf16Mark = StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF");
  const bool utf16Zeros = bytes.size() >= 4 && (bytes[1] == '\0' || bytes[0] == '\0');
  if (utf16Mark || utf16Zeros)
    return "Dosya UTF-16 ile yazılmış görünüyor; nota dosyaları Windows-1254 kod sayfasında, karakter başına "
           "bir baytla yazılır.";
  if (std::string nul = NulFlaw(firstLine, 1); !nul.empty()) return nul;
  const std::size_t cr = firstLine.find('\r');
  if (cr != std::string_view::npos) {
    if (cr + 1 == firstLine.size() && firstLine.size() < bytes.size())
      return "Satırlar CR CR LF ile bitiyor; nota dosyalarında satırlar CR LF (ya da LF) ile biter.";
    return "Satırlar yalnız CR ile bitiyor; nota dosyalarında satırlar CR LF (ya da LF) ile biter.";
  }
  return {};
}

// A first line that is meant as a number but written in a form the reader
// does not take ("1e0", "0x1", "1,5").
bool LooksLikeANumber(std::string_view line) {
  bool digit = false;
  for (char c : line) {
    if (c >= '0' && c <= '9') digit = true;
    else if (std::string_view(" \t+-.,eExX").find(c) == std::string_view::npos) return false;
  }
  return digit;
}

}  // namespace

bool DecodeScoreLine(std::string_view line, int lineNumber, std::u16string& text, std::string& error) {
  const std::string where = std::to_string(lineNumber) + ". satır";
  if (line.size() > static_cast<std::size_t>(MaxScoreLength)) {
    error = where + "daki nota metni " + std::to_string(line.size()) + " karakter; bir nota metni en çok " +
            std::to_string(MaxScoreLength) + " karakter olabilir.";
    return false;
  }
  if (error = NulFlaw(line, lineNumber); !error.empty()) return false;
  if (LooksLikeUtf8Score(line)) {
    error = where + "daki nota metni UTF-8 ile yazılmış görünüyor; nota dosyaları Windows-1254 kod sayfasında "
            "yazılır. Windows-1254 olarak okunsaydı Türkçe harfleri başka harflere dönüşürdü.";
    return false;
  }
  auto decoded = DecodeWindows1254(line);
  if (!decoded) {
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (!DecodeWindows1254(line.substr(k, 1))) {
        error = where + "ın " + std::to_string(k + 1) + ". sütunundaki " +
                ByteText(static_cast<unsigned char>(line[k])) + " baytı Windows-1254 kod sayfasında bir karakter değil.";
        return false;
      }
    }
    error = where + " Windows-1254 metni olarak okunamıyor.";
    return false;
  }
  text = std::move(*decoded);
  return true;
}

bool ReadShortForm(std::string_view bytes, std::u16string& text, std::string& error) {
  // The first line without its line end (CR LF or LF), and what follows it.
  const std::size_t lf = bytes.find('\n');
  std::string_view line = bytes.substr(0, lf);
  const std::string_view rest = lf == std::string_view::npos ? std::string_view() : bytes.substr(lf + 1);
  if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);

  std::u16string decoded;
  if (!DecodeScoreLine(line, 1, decoded, error)) {
    const std::string encoding = EncodingFlaw(bytes, line);
    if (!encoding.empty()) error = encoding;
    return false;
  }
  if (const int flaw = FirstFlawIn(decoded)) {
    error = EncodingFlaw(bytes, line);
    if (!error.empty()) return false;
    if (LooksLikeANumber(line)) {
      error = "1. satırdaki \"" + U16ToUtf8(decoded) +
              "\" okunabilir bir sayı değil (sayılar 4, -1 ya da 2.5 gibi yazılır); bir nota metni de değil.";
      return false;
    }
    const std::u16string shown = decoded.substr(static_cast<std::size_t>(flaw - 1), 1);
    error = "1. satır bir sayı değil, bir nota metni de değil: " + std::to_string(flaw) + ". karakteri (\"" +
            (shown[0] < 0x20 ? ByteText(static_cast<unsigned char>(shown[0])) : U16ToUtf8(shown)) +
            "\") orada olamaz.";
    return false;
  }
  if (!rest.empty()) {
    error = "1. satır bir nota metni, ama ardından başka satırlar da var; yalnız nota metni tutan bir dosya tek "
            "satırdır, tam biçimde ise 1. satır bir sayıdır.";
    return false;
  }
  text = std::move(decoded);
  return true;
}

}  // namespace ulvo
