#include "interchange/Mu2Reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "interchange/ScoreBuilder.h"
#include "interchange/SourceLimits.h"
#include "interchange/Spelling.h"
#include "score/PlainText.h"
#include "score/Utf.h"

namespace ulvo::interchange {

namespace {

enum Column { Kod, Nota53, Pay, Payda, Legato, Bas, Cek, Soz1, Soz2, Offset };

constexpr std::array<std::string_view, 7> TurkishNames = {"do", "re", "mi", "fa", "sol", "la", "si"};

// Letters, digits and blanks in ASCII, whatever the locale.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<int> Number(std::string_view s) {
  s = Trim(s);
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// The parts between separators; at most `most` (the last holds the rest).
std::vector<std::string_view> Split(std::string_view line, char separator, std::size_t most = SIZE_MAX) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    if (parts.size() + 1 == most) {
      parts.push_back(line.substr(start));
      break;
    }
    const std::size_t end = line.find(separator, start);
    parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::u16string TextOf(std::string_view s) { return Utf8ToU16(Trim(s)); }

class Reader {
 public:
  explicit Reader(ImportReport& report) : report_(report) {}

  Mu2Reading Read(std::string_view bytes) {
    Mu2Reading out;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // The header line first, then one event a line.
    const std::size_t headerEnd = std::min(bytes.find('\n'), bytes.size());
    const bool noHeader = Trim(bytes.substr(0, headerEnd)).empty();
    int number = 1;
    for (std::size_t start = headerEnd + 1; start < bytes.size() + 1 && !noHeader; ++number) {
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      std::string_view line = bytes.substr(start, end - start);
      start = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (Trim(line).empty()) continue;
      if (!Event(Split(line, '\t', Offset + 1), number + 1, out.error)) return out;
      if (limits_.Exceeded()) {
        out.error = limits_.Refusal();
        return out;
      }
    }
    if (noHeader) {
      out.error = "Olay dosyası boş.";
      return out;
    }
    Finish();
    if (limits_.Exceeded()) {
      out.error = limits_.Refusal();
      return out;
    }
    out.ok = true;
    out.score = std::move(score_);
    return out;
  }

 private:
  std::string MeasureNumber() const { return std::to_string(bars_ + 1); }

  bool Event(const std::vector<std::string_view>& columns, int line, std::string& error) {
    auto column = [&](int c) { return c < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(c)] : ""; };
    const auto code = Number(column(Kod));
    if (!code) {
      error = std::to_string(line) + ". satırın Kod sütunu bir sayı değil.";
      return false;
    }
    const auto pay = Number(column(Pay));
    const auto payda = Number(column(Payda));
    const bool hasLength = pay && payda && *pay >= 0 && *payda > 0;
    const Fraction length = hasLength ? Fraction(*pay, *payda) : Fraction();
    switch (*code) {
      case 50:
        score_.block.Makam = TextOf(column(Soz1));
        Key(column(Soz2));
        return true;
      case 51:
        score_.block.Usul = TextOf(column(Soz1));
        if (hasLength && *pay > 0 && *pay <= 99 && *payda <= 99) {
          time_ = TimeSignature{static_cast<int16_t>(*pay), static_cast<int16_t>(*payda)};
        } else {
          report_.Add("Usulün ölçü sayısı (" + std::string(Trim(column(Pay))) + "/" + std::string(Trim(column(Payda))) +
                      ") alınmadı");
        }
        return true;
      case 52:
        if (const auto bpm = Number(column(Legato)); bpm && hasLength && *pay > 0) tempo_ = std::pair{*bpm, length};
        return true;
      case 57:
        score_.block.Form = TextOf(column(Soz1));
        return true;
      case 58:
        score_.block.Composer = TextOf(column(Soz1));
        return true;
      case 59:
        report_.Add("Söz yazarı (" + std::string(Trim(column(Soz1))) + ") alınmadı");
        return true;
      default:
        break;
    }
    if (*code > 50) {
      report_.Add("Tanınmayan olay kodları (" + std::to_string(*code) + ") alınmadı", MeasureNumber());
      return true;
    }
    if (!hasLength && *code != 8) {
      error = std::to_string(line) + ". satırda Pay/Payda bir süre değil.";
      return false;
    }
    SourceNote n;
    const std::string_view name = Trim(column(Nota53));
    n.rest = *code == 0 || name.empty();
    n.grace = *code == 8 && !n.rest;
    if (!n.rest) {
      Mu2Pitch pitch;
      if (!ParseMu2Pitch(name, pitch)) {
        error = std::to_string(line) + ". satırdaki \"" + Shortened(name) + "\" bir nota adı değil.";
        return false;
      }
      n.noteName = pitch.noteName;
      n.octave = pitch.octave;
      n.komas = pitch.komas;
    }
    if (*code != 0 && *code != 8 && *code != 9)
      report_.Add("Ulvo'da işareti olmayan süslemeler alınmadı (kod " + std::to_string(*code) + ")", MeasureNumber());
    n.length = length;
    n.triplet = length.den % 3 == 0;
    if (!n.grace && !limits_.AddWrittenLength(length, MeasureNumber())) return true;
    const std::string_view syllable = column(Soz1);
    if (!n.rest && !n.grace && !Trim(syllable).empty()) {
      n.lyric.kind = SourceLyric::Kind::Syllable;
      n.lyric.text = TextOf(syllable);
      const bool endsWord = Blank(syllable.back());
      n.lyric.syllabic = wordOpen_ ? (endsWord ? music::Syllabic::End : music::Syllabic::Middle)
                                   : (endsWord ? music::Syllabic::Single : music::Syllabic::Begin);
      wordOpen_ = !endsWord;
    }
    Add(n);
    return true;
  }

  void Key(std::string_view text) {
    std::string entries(text);
    std::replace(entries.begin(), entries.end(), ',', '/');
    for (std::string_view entry : Split(entries, '/')) {
      entry = Trim(entry);
      if (entry.empty()) continue;
      Mu2Pitch pitch;
      if (!ParseMu2Pitch(entry, pitch)) {
        report_.Add("Donanımdaki \"" + std::string(entry) + "\" okunamadı");
        continue;
      }
      score_.key.push_back({pitch.noteName, pitch.octave, 0, pitch.komas});
    }
  }

  // A note or rest in its measure; one that runs over the bar line is tied over it.
  void Add(SourceNote n) {
    const TimeSignature time = time_.value_or(TimeSignature{});
    const Fraction bar(time.Beats, time.BeatUnit);
    if (n.grace || !bar.Positive()) {
      Push(n);
      return;
    }
    while (bar < inBar_ + n.length && !n.triplet && !limits_.Exceeded()) {
      SourceNote first = n;
      first.length = bar - inBar_;
      first.tieStart = !n.rest;
      if (first.length.Positive()) Push(first);
      Bar();
      n.tieStop = !n.rest;
      n.lyric = {};
      n.length = n.length - first.length;
    }
    Push(n);
    inBar_ = inBar_ + n.length;
    if (!(inBar_ < bar)) Bar();
  }

  void Push(const SourceNote& n) {
    if (!limits_.AddItems(1, MeasureNumber())) return;
    score_.items.emplace_back();
    score_.items.back().note = n;
    score_.items.back().measure = MeasureNumber();
  }

  void Bar() {
    SourceItem bar;
    bar.kind = SourceItem::Kind::Bar;
    bar.measure = MeasureNumber();
    if (limits_.AddItems(1, bar.measure)) score_.items.push_back(bar);
    inBar_ = Fraction();
    ++bars_;
  }

  void Finish() {
    score_.time = time_.value_or(TimeSignature{});
    // The last bar line is the final one.
    if (!score_.items.empty() && score_.items.back().kind == SourceItem::Kind::Bar) {
      score_.items.back().bar = music::BarKind::Final;
    } else if (!score_.items.empty()) {
      Bar();
      score_.items.back().bar = music::BarKind::Final;
    }
    if (tempo_) {
      // Units of Pay/Payda a minute as beats of the time signature's lower number.
      const double beats = tempo_->first * static_cast<double>(tempo_->second.num) / tempo_->second.den *
                           score_.time.BeatUnit;
      score_.block.Tempo = StorableTempo(beats, report_);
    }
  }

  ImportReport& report_;
  SourceLimits limits_;
  SourceScore score_;
  std::optional<TimeSignature> time_;
  std::optional<std::pair<int, Fraction>> tempo_;
  Fraction inBar_;
  int bars_ = 0;
  bool wordOpen_ = false;
};

}  // namespace

bool ParseMu2Pitch(std::string_view text, Mu2Pitch& pitch) {
  text = Trim(text);
  std::size_t k = 0;
  while (k < text.size() && Letter(text[k]) && text[k] != 'b') ++k;
  if (k == 0 && !text.empty() && text[0] == 'b') k = 1;  // "b4": the note B
  const std::string name = AsciiLower(text.substr(0, k));
  int noteName = -1;
  for (std::size_t n = 0; n < TurkishNames.size(); ++n)
    if (TurkishNames[n] == name) noteName = static_cast<int>(n);
  if (noteName < 0 && name.size() == 1) noteName = NoteNameOfStep(name[0]);
  if (noteName < 0) return false;
  std::size_t digits = k;
  while (digits < text.size() && Digit(text[digits])) ++digits;
  if (digits == k) return false;
  // An octave too large for a number is far off the staff all the same.
  const int octave = Number(text.substr(k, digits - k)).value_or(MaxOctaveReach);
  int komas = 0;
  if (digits < text.size()) {
    const char sign = text[digits];
    const auto amount = Number(text.substr(digits + 1));
    if ((sign != 'b' && sign != '#') || !amount || *amount < 1 || *amount > 9) return false;
    komas = sign == 'b' ? -*amount : *amount;
  }
  pitch = {noteName, std::min(octave, MaxOctaveReach), komas};
  return true;
}

Mu2Reading ReadMu2(std::string_view bytes, ImportReport& report) { return Reader(report).Read(bytes); }

}  // namespace ulvo::interchange
