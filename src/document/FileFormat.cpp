#include "document/FileFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "document/ExtensionBlockFile.h"
#include "document/ReadChecks.h"
#include "document/SafeSave.h"
#include "score/Codepage.h"

namespace ulvo {
namespace {

constexpr std::string_view LineEnd = "\r\n";
// Far more than any score needs (a full key signature, two numbers and a text
// of 32767 characters); a larger file is no score and is not read into memory.
constexpr std::size_t MaxFileBytes = 1 << 20;

// A number as the file holds it: a blank in the sign position unless it is
// negative, and a blank after it (4 is " 4 ", -1 is "-1 ").
std::string NumberLine(int value) {
  std::string line = value < 0 ? "" : " ";
  line += std::to_string(value);
  line += ' ';
  line += LineEnd;
  return line;
}

// The lines of a file, one after the other. A line ends at LF, with a CR just
// before it taken as part of the line end; the last line may have no end.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  // The next line without its line end, or nothing past the last line.
  std::optional<std::string_view> Next() {
    ++number_;
    if (pos_ >= bytes_.size()) return std::nullopt;
    const std::size_t lf = bytes_.find('\n', pos_);
    if (lf == std::string_view::npos) {
      const std::string_view line = bytes_.substr(pos_);
      pos_ = bytes_.size();
      return line;
    }
    std::string_view line = bytes_.substr(pos_, lf - pos_);
    pos_ = lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
  // The number of the line last asked for, 1-based.
  int Number() const { return number_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A line holding one number with blanks around it: an optional sign, digits
// with an optional decimal point; a fractional value is rounded, halves away
// from zero. Values too large for any field come back as "too large".
enum class NumberKind { NotANumber, TooLarge, Number };
struct LineNumber {
  NumberKind kind = NumberKind::NotANumber;
  long value = 0;
};

LineNumber ParseNumber(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  bool negative = false;
  if (!line.empty() && (line.front() == '+' || line.front() == '-')) {
    negative = line.front() == '-';
    line.remove_prefix(1);
  }
  constexpr long Cap = 1000000;  // beyond every range the file allows
  long whole = 0;
  int digits = 0;
  std::size_t i = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits)
    whole = std::min(Cap, whole * 10 + (line[i] - '0'));
  bool roundUp = false;
  if (i < line.size() && line[i] == '.') {
    ++i;
    if (i < line.size() && line[i] >= '0' && line[i] <= '9') roundUp = line[i] >= '5';
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) ++digits;
  }
  if (digits == 0 || i != line.size()) return {};
  const long magnitude = whole + (roundUp ? 1 : 0);
  if (magnitude >= Cap) return {NumberKind::TooLarge, 0};
  return {NumberKind::Number, negative ? -magnitude : magnitude};
}

std::string Quoted(std::string_view line) {
  constexpr std::size_t Shown = 40;
  std::string shown(line.substr(0, Shown));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  if (line.size() > Shown) shown += "...";
  return "\"" + shown + "\"";
}

ReadOutcome Failure(std::string error) { return {false, {}, std::move(error)}; }

// The path, what could not be done with it, and the system's reason.
std::string SystemError(const std::string& what, const std::string& path, int err) {
  return "\"" + path + "\" " + what + ": " + std::strerror(err) + ".";
}

}  // namespace

ReadOutcome ParseDocument(std::string_view bytes) {
  LineReader lines(bytes);
  auto missing = [&lines](std::string_view what) {
    return Failure("Dosya erken bitiyor: " + std::to_string(lines.Number()) + ". satır (" + std::string(what) +
                   ") eksik.");
  };
  // A numeric line within [low, high].
  auto number = [&lines, &missing](std::string_view what, long low, long high, long& value,
                                   std::string& error) -> bool {
    const auto line = lines.Next();
    if (!line) {
      error = missing(what).error;
      return false;
    }
    const LineNumber n = ParseNumber(*line);
    const std::string where = std::to_string(lines.Number()) + ". satır (" + std::string(what) + ")";
    if (n.kind == NumberKind::NotANumber) {
      error = where + " " + Quoted(*line) + " içeriyor; bu bir sayı değil.";
      return false;
    }
    if (n.kind == NumberKind::TooLarge || n.value < low || n.value > high) {
      error = where + " " + Quoted(*line) + " içeriyor; " + std::to_string(low) + " ile " + std::to_string(high) +
              " arasında bir sayı olmalı.";
      return false;
    }
    value = n.value;
    return true;
  };

  ReadOutcome out;
  const auto first = lines.Next();
  if (!first) return Failure("Dosya boş: içinde nota yok.");
  const LineNumber k = ParseNumber(*first);
  if (k.kind == NumberKind::NotANumber) {
    // The short form: one score text and nothing more.
    std::string error;
    if (!ReadShortForm(bytes, out.file.ScoreText, error)) return Failure(error);
    out.file.ShortForm = true;
    out.ok = true;
    return out;
  }
  if (k.kind == NumberKind::TooLarge || k.value < -1 || k.value > 6)
    return Failure("1. satır (son donanım girişinin numarası) " + Quoted(*first) +
                   " içeriyor; -1 ile 6 arasında bir sayı olmalı.");

  ScoreFile& file = out.file;
  file.KeySignature.Last = static_cast<int16_t>(k.value);
  std::string error;
  for (int i = 0; i <= k.value; ++i) {
    long accidental = 0, pitch = 0;
    const std::string entry = std::to_string(i + 1) + ". donanım girişinin";
    if (!number(entry + " değiştiricisi", 1, static_cast<long>(AccidentalSymbols.size()), accidental, error) ||
        !number(entry + " porte yeri", 1, static_cast<long>(PitchLetters.size()), pitch, error))
      return Failure(error);
    file.KeySignature.Accidental[static_cast<std::size_t>(i)] = static_cast<int16_t>(accidental);
    file.KeySignature.Pitch[static_cast<std::size_t>(i)] = static_cast<int16_t>(pitch);
  }
  long beats = 0, beatUnit = 0;
  if (!number("ölçünün üst sayısı", INT16_MIN, INT16_MAX, beats, error) ||
      !number("ölçünün alt sayısı", INT16_MIN, INT16_MAX, beatUnit, error))
    return Failure(error);
  file.TimeSignature.Beats = static_cast<int16_t>(beats);
  file.TimeSignature.BeatUnit = static_cast<int16_t>(beatUnit);

  const auto text = lines.Next();
  if (!text) return missing("nota metni");
  if (!DecodeScoreLine(*text, lines.Number(), file.ScoreText, error)) return Failure(error);
  const int afterText = lines.Number() + 1;
  std::vector<std::string_view> rest;
  while (const auto line = lines.Next()) rest.push_back(*line);
  if (!ReadExtensionBlock(rest, afterText, file.Extension, error)) return Failure(error);
  out.ok = true;
  return out;
}

ReadOutcome ReadDocumentFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failure(SystemError("açılamadı", path, errno));
  std::string bytes;
  std::string error;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = SystemError("okunamadı", path, errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = "\"" + path + "\" okunamadı: bu bir dosya değil.";
  } else {
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = SystemError("okunamadı", path, errno);
        break;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
      if (bytes.size() > MaxFileBytes) {
        error = "\"" + path + "\" bir nota dosyası olamayacak kadar büyük.";
        break;
      }
    }
  }
  ::close(fd);
  if (!error.empty()) return Failure(error);
  ReadOutcome outcome = ParseDocument(bytes);
  if (!outcome.ok) outcome.error = "\"" + path + "\" açılamadı. " + outcome.error;
  return outcome;
}

std::string EncodeDocument(const Document& doc) {
  const KeySignature& key = doc.KeySignature;
  const int last = std::clamp<int>(key.Last, -1, 6);
  std::string bytes = NumberLine(last);
  for (int i = 0; i <= last; ++i) {
    bytes += NumberLine(key.Accidental[static_cast<std::size_t>(i)]);
    bytes += NumberLine(key.Pitch[static_cast<std::size_t>(i)]);
  }
  bytes += NumberLine(doc.TimeSignature.Beats);
  bytes += NumberLine(doc.TimeSignature.BeatUnit);
  // Every character typed into the text fits the code page; one that does not
  // would be written as "?" (WriteDocumentFile refuses such a text).
  for (char16_t c : doc.ScoreText) {
    const auto byte = EncodeWindows1254(std::u16string_view(&c, 1));
    bytes += byte ? *byte : std::string("?");
  }
  bytes += LineEnd;
  bytes += EncodeExtensionBlock(doc.Extension);
  return bytes;
}

bool WriteDocumentFile(const Document& doc, const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "Belgenin dosya adı yok.";
    return false;
  }
  if (!EncodeWindows1254(doc.ScoreText)) {
    error = "\"" + path + "\" saklanamadı: nota metninde Windows-1254 kod sayfasının saklayamadığı bir karakter var.";
    return false;
  }
  SaveCalls system;
  return SaveFileSafely(path, EncodeDocument(doc), error, SavePlaces::FromEnvironment(), system);
}

}  // namespace ulvo
