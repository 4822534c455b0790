#include "document/ExtensionBlockFile.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "score/Codepage.h"
#include "music/Tuning.h"
#include "score/Utf.h"

namespace ulvo {
namespace {

constexpr std::string_view Marker = "Ulvo-Ek 1";
constexpr std::string_view MarkerWord = "Ulvo-Ek";
constexpr std::string_view LineEnd = "\r\n";
// How a name's value is read and written.
enum class Kind { Text, Number, Word, Koma };

struct Field {
  std::string_view name;
  Kind kind;
  std::u16string ExtensionBlock::*text = nullptr;  // Text and Koma
  int ExtensionBlock::*number = nullptr;            // Number
  int low = 0, high = 0, byDefault = 0;
  // Word: the one value the name takes, which turns the flag from its default.
  std::u16string_view word = {};
  bool ExtensionBlock::*flag = nullptr;
  bool flagByDefault = false;
};

// Every name this version knows, in the written order.
const Field Fields[] = {
    {"Baslik", Kind::Text, &ExtensionBlock::Title},
    {"Besteci", Kind::Text, &ExtensionBlock::Composer},
    {"Guftekar", Kind::Text, &ExtensionBlock::Lyricist},
    {"Makam", Kind::Text, &ExtensionBlock::Makam},
    {"Usul", Kind::Text, &ExtensionBlock::Usul},
    {"Form", Kind::Text, &ExtensionBlock::Form},
    {"Tempo", Kind::Number, nullptr, &ExtensionBlock::Tempo, TempoLowest, TempoHighest, TempoDefault},
    {"Sayfa", Kind::Word, nullptr, nullptr, 0, 0, 0, u"serbest", &ExtensionBlock::PageLimit, true},
    {"Dizim", Kind::Word, nullptr, nullptr, 0, 0, 0, u"olcu", &ExtensionBlock::MeasureLayout, false},
    {"Koma", Kind::Koma, &ExtensionBlock::Koma},
    {"Ahenk", Kind::Number, nullptr, &ExtensionBlock::Ahenk, -AhenkLimit, AhenkLimit, 0},
    {"Gufte", Kind::Text, &ExtensionBlock::Lyrics},
    {"Gufte2", Kind::Text, &ExtensionBlock::Lyrics2},
    {"Gufte3", Kind::Text, &ExtensionBlock::Lyrics3},
    {"Gufte4", Kind::Text, &ExtensionBlock::Lyrics4},
    {"Gufte5", Kind::Text, &ExtensionBlock::Lyrics5},
    {"Gufte6", Kind::Text, &ExtensionBlock::Lyrics6},
};

const Field* FieldNamed(std::string_view name) {
  for (const Field& f : Fields)
    if (f.name == name) return &f;
  return nullptr;
}

bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// The marker's first word: a line that begins with it is a marker, of this
// version or of another.
bool IsMarkerLine(std::string_view line) {
  return line.substr(0, line.find(' ')) == MarkerWord;
}

// A whole number written plainly: an optional sign and digits, nothing else.
bool ReadWhole(std::u16string_view text, int& value) {
  bool negative = false;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  value = negative ? -v : v;
  return true;
}

// A line or a value as the messages show it: UTF-8, shortened when long.
std::string Shown(std::u16string_view text) {
  constexpr std::size_t Longest = 40;
  return "\"" + U16ToUtf8(text.substr(0, Longest)) + (text.size() > Longest ? "...\"" : "\"");
}
std::string ShownBytes(std::string_view bytes) {
  std::u16string text;
  for (char b : bytes) {
    const auto c = DecodeWindows1254(std::string_view(&b, 1));
    text += c ? *c : u"?";
  }
  return Shown(text);
}

// The value of one known name into block, or a description of what is wrong.
std::string ReadValue(const Field& f, std::u16string_view value, ExtensionBlock& block) {
  if (value.empty()) return {};  // the default, as if not given
  switch (f.kind) {
    case Kind::Text:
      block.*f.text = value;
      return {};
    case Kind::Koma: {
      const music::KomaTableReading koma = music::ParseKomaTable(value);
      if (!koma.ok) return koma.error;
      block.*f.text = value;
      return {};
    }
    case Kind::Number: {
      int n = 0;
      if (!ReadWhole(value, n) || n < f.low || n > f.high)
        return std::string(f.name) + " değeri " + Shown(value) + " yanlış: " + std::to_string(f.low) + " ile " +
               std::to_string(f.high) + " arasında bir tam sayı olmalı.";
      block.*f.number = n;
      return {};
    }
    case Kind::Word:
      if (value != f.word)
        return std::string(f.name) + " değeri " + Shown(value) + " yanlış: alabileceği tek değer \"" +
               U16ToUtf8(f.word) + "\".";
      block.*f.flag = !f.flagByDefault;
      return {};
  }
  return {};
}

std::string Encoded(std::u16string_view text) {
  std::string bytes;
  // A line feed would end the value's line and a character the code page
  // lacks has no byte: each is written as "?". Neither comes from a file, the
  // dialogs or the command line; whatever a file held is written back as read.
  for (char16_t c : text) {
    const std::u16string_view one(&c, 1);
    const auto byte = c == u'\n' ? std::nullopt : EncodeWindows1254(one);
    bytes += byte ? *byte : std::string("?");
  }
  return bytes;
}

}  // namespace

bool ReadExtensionBlock(const std::vector<std::string_view>& lines, int firstLine, ExtensionBlock& block,
                        std::string& error) {
  if (lines.empty() || !IsMarkerLine(lines.front())) return true;  // no block: passed over as always
  if (lines.front() != Marker) {
    error = std::to_string(firstLine) + ". satır " + ShownBytes(lines.front()) +
            ": ek bölüm bu sürümün okuyamadığı bir biçimde; \"" + std::string(Marker) + "\" bekleniyordu.";
    return false;
  }
  ExtensionBlock read;
  std::unordered_set<std::string_view> seen;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    const std::string where = std::to_string(firstLine + static_cast<int>(k)) + ". satır";
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      error = where + " " + ShownBytes(line) + ": ek bölümün satırları \"Ad=değer\" biçiminde olmalı.";
      return false;
    }
    const std::string_view name = line.substr(0, eq);
    const std::string_view bytes = line.substr(eq + 1);
    if (!IsName(name)) {
      error = where + " " + ShownBytes(line) + ": \"=\" işaretinden önceki ad yalnız ASCII harflerinden ve "
              "rakamlardan oluşmalı.";
      return false;
    }
    if (!seen.insert(name).second) {
      error = where + ": \"" + std::string(name) + "\" adı ikinci kez veriliyor.";
      return false;
    }
    const Field* field = FieldNamed(name);
    if (!field) {
      if (!bytes.empty()) read.Unknown.emplace_back(name, bytes);  // empty: as if not given
      continue;
    }
    const auto value = DecodeWindows1254(bytes);
    if (!value) {
      error = where + ": " + std::string(name) + " değerinde Windows-1254 kod sayfasında karakteri olmayan bir bayt var.";
      return false;
    }
    if (std::string problem = ReadValue(*field, *value, read); !problem.empty()) {
      error = where + ": " + problem;
      return false;
    }
  }
  block = std::move(read);
  return true;
}

std::string EncodeExtensionBlock(const ExtensionBlock& block) {
  std::string lines;
  const auto add = [&lines](std::string_view name, const std::string& value) {
    if (value.empty()) return;
    lines += name;
    lines += '=';
    lines += value;
    lines += LineEnd;
  };
  for (const Field& f : Fields) {
    switch (f.kind) {
      case Kind::Text:
      case Kind::Koma:
        add(f.name, Encoded(block.*f.text));
        break;
      case Kind::Number:
        if (block.*f.number != f.byDefault) add(f.name, std::to_string(block.*f.number));
        break;
      case Kind::Word:
        if (block.*f.flag != f.flagByDefault) add(f.name, Encoded(f.word));
        break;
    }
  }
  for (const auto& [name, value] : block.Unknown) add(name, value);
  if (lines.empty()) return {};
  return std::string(Marker) + std::string(LineEnd) + lines;
}

std::optional<char16_t> UnstorableCharacter(std::u16string_view value) {
  for (char16_t c : value)
    if (c < 0x20 || c == 0x7F || !FitsWindows1254(c)) return c;
  return std::nullopt;
}

std::string UnstorableMessage(std::string_view what, std::u16string_view value) {
  const auto c = UnstorableCharacter(value);
  if (!c) return {};
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
  const bool control = *c < 0x20 || *c == 0x7F;
  const std::string shown = control ? std::string(code) : "\"" + U16ToUtf8(std::u16string(1, *c)) + "\" (" + code + ")";
  return std::string(what) + " alanındaki " + shown + " karakteri dosyaya yazılamaz: " +
         (control ? "bir denetim karakteri." : "Windows-1254 kod sayfasında yok.");
}

}  // namespace ulvo
