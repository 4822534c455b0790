#include "cli/Options.h"

#include <charconv>
#include <cstdio>

#include "document/FileFormat.h"
#include "score/Utf.h"

namespace ulvo::cli {

ArgList::ArgList(int argc, char** argv, int first) {
  for (int k = first; k < argc; ++k) items_.emplace_back(argv[k]);
}

std::string ArgList::Take() {
  inlineValue_.reset();
  std::string item = items_[next_++];
  const std::size_t eq = item.find('=');
  if (item.rfind("--", 0) == 0 && eq != std::string::npos) {
    inlineValue_ = item.substr(eq + 1);
    item.resize(eq);
  }
  return item;
}

std::string ArgList::Value(const std::string& option) {
  if (inlineValue_) {
    std::string value = std::move(*inlineValue_);
    inlineValue_.reset();
    return value;
  }
  if (Done()) throw UsageError(option + " needs a value");
  return items_[next_++];
}

void ArgList::NoValue(const std::string& option) {
  if (inlineValue_) throw UsageError(option + " takes no value");
}

int ParseInt(const std::string& option, const std::string& value, int low, int high) {
  int n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, n);
  if (value.empty() || ec != std::errc() || ptr != end)
    throw UsageError(option + " wants a whole number, not \"" + value + "\"");
  if (n < low || n > high)
    throw UsageError(option + " " + value + " is out of range (" + std::to_string(low) + ".." +
                     std::to_string(high) + ")");
  return n;
}

// One number of the time signature, as the signature dialog takes it: one or
// two digits.
static int16_t TimeNumber(const std::string& text, const std::string& whole) {
  const bool digits = !text.empty() && text.size() <= 2 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) throw UsageError("--time wants B/U, each one or two digits, not \"" + whole + "\"");
  return static_cast<int16_t>(std::stoi(text));
}

TimeSignature ParseTime(const std::string& value) {
  const std::size_t slash = value.find('/');
  if (slash == std::string::npos) throw UsageError("--time wants B/U (e.g. 4/4), not \"" + value + "\"");
  TimeSignature time;
  time.Beats = TimeNumber(value.substr(0, slash), value);
  time.BeatUnit = TimeNumber(value.substr(slash + 1), value);
  return time;
}

KeySignature ParseKey(const std::string& value) {
  KeySignature key;
  if (value.empty()) return key;
  std::size_t start = 0;
  int count = 0;
  while (start <= value.size()) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    const std::string entry = value.substr(start, comma - start);
    const std::u16string chars = Utf8ToU16(entry);
    const std::string where = "--key entry " + std::to_string(count + 1) + " \"" + entry + "\"";
    if (count == 7) throw UsageError("--key takes at most 7 entries");
    // As in the signature dialog: an accidental first, a pitch letter last.
    const int16_t accidental = chars.empty() ? 0 : PositionIn(chars.front(), AccidentalSymbols);
    const int16_t pitch = chars.empty() ? 0 : PositionIn(chars.back(), PitchLetters);
    if (accidental == 0)
      throw UsageError(where + ": the first character must be an accidental, one of " +
                       U16ToUtf8(AccidentalSymbols));
    if (pitch == 0 || chars.size() < 2)
      throw UsageError(where + ": the last character must be a pitch letter, one of " + U16ToUtf8(PitchLetters));
    key.Accidental[static_cast<std::size_t>(count)] = accidental;
    key.Pitch[static_cast<std::size_t>(count)] = pitch;
    key.Last = static_cast<int16_t>(count);
    ++count;
    start = comma + 1;
  }
  return key;
}

CommonOptions ParseOptions(ArgList& args, const ExtraOption& extra) {
  CommonOptions o;
  while (!args.Done()) {
    const std::string arg = args.Take();
    if (extra && extra(arg, args)) continue;
    if (arg == "--text") {
      if (o.text) throw UsageError("--text given twice");
      o.text = args.Value(arg);
    } else if (arg == "--time") {
      o.time = ParseTime(args.Value(arg));
      o.timeOrKeyGiven = true;
    } else if (arg == "--key") {
      o.key = ParseKey(args.Value(arg));
      o.timeOrKeyGiven = true;
    } else if (arg == "--fixed-slope") {
      args.NoValue(arg);
      o.fixedSlope = true;
    } else if (arg == "--cursor") {
      o.cursor = ParseInt(arg, args.Value(arg), 0, MaxScoreLength);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option " + arg);
    } else {
      if (o.file) throw UsageError("more than one score file: " + *o.file + ", " + arg);
      o.file = arg;
    }
  }
  if (o.file && o.text) throw UsageError("give either FILE.ulv or --text, not both");
  if (!o.file && !o.text) throw UsageError("no score: name a FILE.ulv or give --text TEXT");
  return o;
}

static std::string KeyText(const KeySignature& key) {
  if (key.Last < 0) return "none";
  std::u16string out;
  for (int e = 0; e <= key.Last; ++e) {
    if (e > 0) out += u',';
    out += AccidentalSymbols[static_cast<std::size_t>(key.Accidental[static_cast<std::size_t>(e)] - 1)];
    out += PitchLetters[static_cast<std::size_t>(key.Pitch[static_cast<std::size_t>(e)] - 1)];
  }
  return U16ToUtf8(out);
}

void SetUpDocument(const CommonOptions& o, Document& doc) {
  doc = Document{};
  doc.StartupDone = true;
  doc.TimeSignature = o.time;
  doc.KeySignature = o.key;
  if (o.file) {
    ReadOutcome read = ReadDocumentFile(*o.file);
    if (!read.ok) {
      if (read.error.empty()) throw UsageError(*o.file + ": cannot be read");
      // Name the file unless the description already does.
      throw UsageError(read.error.find(*o.file) != std::string::npos ? read.error : *o.file + ": " + read.error);
    }
    doc.ScoreText = std::move(read.file.ScoreText);
    doc.Extension = std::move(read.file.Extension);
    doc.DocumentPath = *o.file;
    if (read.file.ShortForm) {
      ErrorLine(*o.file + " holds only the score text; using time " + std::to_string(o.time.Beats) + "/" +
                std::to_string(o.time.BeatUnit) + " and key " + KeyText(o.key));
    } else {
      doc.TimeSignature = read.file.TimeSignature;
      doc.KeySignature = read.file.KeySignature;
      if (o.timeOrKeyGiven) ErrorLine(*o.file + " has its own signatures; --time and --key are not used");
    }
  } else {
    doc.ScoreText = Utf8ToU16(*o.text);
  }
  if (doc.Length() > MaxScoreLength)
    throw UsageError("the score text is longer than " + std::to_string(MaxScoreLength) + " characters");
  if (o.cursor > doc.Length())
    throw UsageError("--cursor " + std::to_string(o.cursor) + " is outside the text (0.." +
                     std::to_string(doc.Length()) + ")");
  doc.CursorPos = o.cursor;
  doc.UpdateLineSlots();
}

void ApplyLayoutOptions(const CommonOptions& o, Layout& L) { L.options.BeamSlopeFixed = o.fixedSlope; }

std::string Printable(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  const auto escape = [&](unsigned char c) {
    out += "\\x";
    out += Hex[c >> 4];
    out += Hex[c & 15];
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    const bool c1 = c == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[k + 1]) <= 0x9F;  // U+0080..U+009F in UTF-8
    if (c < 0x20 || c == 0x7F) {
      escape(c);
    } else if (c1) {
      escape(c);
      escape(static_cast<unsigned char>(text[++k]));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void ErrorLine(const std::string& text) { std::fprintf(stderr, "ulvo-cli: %s\n", Printable(text).c_str()); }

int Guarded(const std::function<int()>& body) {
  try {
    return body();
  } catch (const UsageError& e) {
    ErrorLine(e.what());
  } catch (const std::bad_alloc&) {
    ErrorLine("out of memory");
  } catch (const std::exception& e) {
    ErrorLine(std::string("failed: ") + e.what());
  }
  return 2;
}

}  // namespace ulvo::cli
