#include "interchange/Mu2Reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "interchange/ScoreBuilder.h"
#include "interchange/SectionNames.h"
#include "interchange/SourceLimits.h"
#include "interchange/Spelling.h"
#include "music/JumpRepeats.h"
#include "music/ScoreMarks.h"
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

// The marks of repeats and endings the corpus writes in the lyric columns of
// a row without a length.
enum class Sign { None, RepeatStart, RepeatEnd, RepeatedPartEnd, EndingOpen, EndingClose };

Sign SignOf(std::string_view text, std::string& ending) {
  if (text == "(" || text == "[" || text == "{" || text == "<") return Sign::RepeatStart;
  if (text == ":" || text == "]" || text == "}" || text == ">") return Sign::RepeatEnd;
  if (text == ")") return Sign::RepeatedPartEnd;
  if (text.size() == 2 && text[0] == '(' && text[1] >= '1' && text[1] <= '9') {
    ending = std::string(1, text[1]) + ".";
    return Sign::EndingOpen;
  }
  if (text.size() == 2 && text[1] == ')' && text[0] >= '1' && text[0] <= '9') return Sign::EndingClose;
  return Sign::None;
}

// The corpus's way of going back to a passage (a teslim, a nakarat) from
// several places: "[" … "]" marks a passage that each "$" plays again, "{" …
// "}" one for "+", "<" … ">" one for "X"; after it the music goes on after
// the sign (at the piece's end: the piece ends with it). With Legato% 4 or 5
// the sign goes back to the start. The passage is played as the first time,
// with its repeats.
enum class Passage { None, Start, End, Back };

constexpr std::array<std::array<std::string_view, 3>, 3> PassageSigns = {{
    {"[", "]", "$"},
    {"{", "}", "+"},
    {"<", ">", "X"},
}};

// Which sign of which kind of passage a text is.
std::pair<Passage, std::size_t> PassageOf(std::string_view text) {
  for (std::size_t kind = 0; kind < PassageSigns.size(); ++kind)
    for (std::size_t role = 0; role < 3; ++role)
      if (text == PassageSigns[kind][role]) return {static_cast<Passage>(role + 1), kind};
  return {Passage::None, 0};
}

// For each kind, whether the file goes back to such a passage from somewhere
// else than right after its end: then its brackets mark passages, not
// repeats. A jump right after the end (the second verse, most often) is the
// repeat the brackets already make.
std::array<bool, 3> Passages(std::string_view bytes) {
  std::array<bool, 3> passages{};
  std::array<bool, 3> afterEnd{};
  for (const std::string_view line : Split(bytes, '\n')) {
    const std::vector<std::string_view> columns = Split(line, '\t', Offset + 1);
    if (columns.size() <= Soz2) continue;
    if (!Trim(columns[Pay]).empty()) {
      afterEnd = {};
      continue;
    }
    for (const std::string_view text : {Trim(columns[Soz1]), Trim(columns[Soz2])}) {
      const auto [sign, kind] = PassageOf(text);
      if (sign == Passage::End) afterEnd[kind] = true;
      if (sign == Passage::Back && !afterEnd[kind]) passages[kind] = true;
    }
  }
  return passages;
}

// Header rows whose Söz-1 is a text of the block.
constexpr std::array<std::pair<int, std::u16string ExtensionBlock::*>, 4> TextFields = {{
    {57, &ExtensionBlock::Form},
    {58, &ExtensionBlock::Composer},
    {59, &ExtensionBlock::Lyricist},
    {60, &ExtensionBlock::Title},
}};
// Header rows with nothing Ulvo keeps: whether the piece is a folk song ("E"
// or "H"), and the accidentals the file's own print uses ("TSM" the
// Arel-Ezgi glyphs, "THM" the folk music's numbered ones); the pitches are in
// the note names' komas whatever they say.
constexpr int FolkCode = 62;
constexpr int NotationCode = 63;

class Reader {
 public:
  explicit Reader(ImportReport& report) : report_(report) {}

  Mu2Reading Read(std::string_view bytes) {
    Mu2Reading out;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // The header line first, then one event a line.
    const std::size_t headerEnd = std::min(bytes.find('\n'), bytes.size());
    if (Trim(bytes.substr(0, headerEnd)).empty()) {
      out.error = "Olay dosyası boş.";
      return out;
    }
    passages_ = Passages(bytes);
    for (std::size_t start = headerEnd + 1; start < bytes.size() + 1;) {
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      std::string_view line = bytes.substr(start, end - start);
      start = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (Trim(line).empty()) continue;
      Event(Split(line, '\t', Offset + 1));
      if (limits_.Exceeded()) {
        out.error = limits_.Refusal();
        return out;
      }
    }
    if (rowsRead_ == 0) {
      out.error = "Bu bir olay dosyası değil: okunabilen hiçbir satırı yok.";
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

  void Event(const std::vector<std::string_view>& columns) {
    auto column = [&](int c) { return c < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(c)] : ""; };
    const auto code = Number(column(Kod));
    const auto pay = Number(column(Pay));
    const auto payda = Number(column(Payda));
    const bool hasLength = pay && payda && *pay > 0 && *payda > 0;
    const Fraction length = hasLength ? Fraction(*pay, *payda) : Fraction();
    if (!code) {
      // Some rows of repeat signs leave the code out.
      if (Trim(column(Kod)).empty() && !hasLength && Trim(column(Nota53)).empty())
        Marks(-1, column(Soz1), column(Soz2), column(Legato));
      else
        report_.Add("Kod sütunu sayı olmayan satırlar alınmadı", MeasureNumber());
      return;
    }
    if (*code >= 50) {
      Header(*code, column, pay, payda, length);
      return;
    }
    const std::string_view name = Trim(column(Nota53));
    if (!hasLength && !name.empty() && *code != 8) {
      report_.Add("Süresi olmayan notalar alınmadı", MeasureNumber());
      return;
    }
    if (!hasLength && *code != 8) {
      Marks(*code, column(Soz1), column(Soz2), column(Legato));
      return;
    }
    SourceNote n;
    n.rest = *code == 0 || name.empty();
    n.grace = *code == 8 && !n.rest;
    if (!n.rest) {
      Mu2Pitch pitch;
      if (!ParseMu2Pitch(name, pitch)) {
        report_.Add("Nota adı okunamayan satırlar alınmadı", MeasureNumber());
        return;
      }
      n.noteName = pitch.noteName;
      n.octave = pitch.octave;
      n.komas = pitch.komas;
    }
    ++rowsRead_;
    if (*code != 0 && *code != 8 && *code != 9)
      report_.Add("Ulvo'da işareti olmayan süslemeler alınmadı (kod " + std::to_string(*code) + ")", MeasureNumber());
    n.length = length;
    n.triplet = length.den % 3 == 0;
    if (!n.grace && !limits_.AddWrittenLength(length, MeasureNumber())) return;
    if (!n.grace) MarkChange();
    for (int line = 1; line <= 2; ++line) {
      const std::string_view raw = column(line == 1 ? Soz1 : Soz2);
      const std::u16string text = TextOf(raw);
      // A name's end on the next note ("2. Hane", "ye") belongs to it.
      const bool nameGoesOn = line == 1 && labelOpen_ && (text == u"ye" || text == u"ye ");
      if (SectionLabel(text) || SmallSectionName(text) || nameGoesOn) {
        if (line == 1 || !SectionLabel(TextOf(column(Soz1)))) Section(text, raw);
        continue;
      }
      if (line == 1) labelOpen_ = false;
      // Dots and other signs without a letter hold a note's place, no syllable.
      if (n.rest || n.grace || !HasLetter(text)) continue;
      SourceLyric& lyric = n.Lyric(line);
      lyric.kind = SourceLyric::Kind::Syllable;
      lyric.text = text;
      const bool endsWord = Blank(raw.back());
      bool& open = wordOpen_[static_cast<std::size_t>(line - 1)];
      lyric.syllabic = open ? (endsWord ? music::Syllabic::End : music::Syllabic::Middle)
                            : (endsWord ? music::Syllabic::Single : music::Syllabic::Begin);
      open = !endsWord;
    }
    Add(n);
  }

  template <typename Column>
  void Header(int code, Column column, std::optional<int> pay, std::optional<int> payda, Fraction length) {
    ++rowsRead_;
    switch (code) {
      case 50:
        score_.block.Makam = TextOf(column(Soz1));
        Key(column(Soz2));
        return;
      case 51: {
        std::optional<TimeSignature> time;
        if (length.Positive() && *pay <= 99 && *payda <= 99)
          time = TimeSignature{static_cast<int16_t>(*pay), static_cast<int16_t>(*payda)};
        else
          report_.Add("Usulün ölçü sayısı (" + std::string(Trim(column(Pay))) + "/" + std::string(Trim(column(Payda))) +
                          ") alınmadı",
                      MeasureNumber());
        if (!started_) {
          score_.block.Usul = usul_ = TextOf(column(Soz1));
          if (time) time_ = firstTime_ = time;
        } else {
          change_.usul = TextOf(column(Soz1));
          if (time) change_.time = time;
          change_.pending = true;
        }
        return;
      }
      case 52:
        if (const auto bpm = Number(column(Legato)); bpm && *bpm > 0 && length.Positive()) {
          if (!started_) {
            tempo_ = std::pair{*bpm, length};
          } else {
            change_.tempo = std::pair{*bpm, length};
            change_.pending = true;
          }
        }
        return;
      case FolkCode:
      case NotationCode:
        return;
      default:
        for (const auto& [textCode, field] : TextFields) {
          if (textCode != code) continue;
          score_.block.*field = TextOf(column(Soz1));
          return;
        }
        report_.Add("Tanınmayan olay kodları (" + std::to_string(code) + ") alınmadı", MeasureNumber());
    }
  }

  // A row without a length: a sign of repeat or ending, a section's name, or
  // the corpus's marks of its own (the usul's strokes, kod 14) that Ulvo has
  // no sign for.
  void Marks(int code, std::string_view first, std::string_view second, std::string_view legato) {
    std::string ending;
    bool any = false;
    for (const std::string_view raw : {first, second}) {
      const std::string_view text = Trim(raw);
      if (text.empty()) continue;
      any = true;
      const auto [passage, kind] = PassageOf(text);
      const Sign sign = SignOf(text, ending);
      if (passage != Passage::None && passages_[kind]) {
        ++rowsRead_;
        PassageMark(passage, kind, Trim(legato));
      } else if (passage == Passage::Back) {
        ++rowsRead_;  // after the passage's end: its repeat plays it again
      } else if (sign != Sign::None) {
        ++rowsRead_;
        Repeat(sign, ending, text);
      } else if (code != 14 && SectionLabel(TextOf(text))) {
        ++rowsRead_;
        MarkChange();
        Section(TextOf(text), raw);
      } else if (code == 14) {
        report_.Add("Usul vuruşları (kod 14) alınmadı", MeasureNumber());
      } else {
        report_.Add("Ulvo'da karşılığı olmayan \"" + Shortened(text) + "\" işaretleri alınmadı", MeasureNumber());
      }
    }
    if (!any && code == 14)
      report_.Add("Usul vuruşları (kod 14) alınmadı", MeasureNumber());
    else if (!any && code >= 0)
      report_.Add("Süresiz boş satırlar (kod " + std::to_string(code) + ") alınmadı", MeasureNumber());
  }

  void Repeat(Sign sign, const std::string& ending, std::string_view text) {
    SourceItem* bar = LastBar();
    switch (sign) {
      case Sign::RepeatStart:
        if (!inBar_.Positive() && bar && bar->bar == music::BarKind::Single) {
          bar->bar = music::BarKind::RepeatStart;
          repeats_.push_back({text[0], static_cast<std::size_t>(bar - score_.items.data())});
        } else if (!inBar_.Positive()) {
          PushBar(music::BarKind::RepeatStart);
          repeats_.push_back({text[0], SIZE_MAX});
        } else {
          report_.Add("Ölçü ortasındaki tekrar başı alınmadı", MeasureNumber());
        }
        return;
      case Sign::RepeatEnd:
        CloseRepeat(text[0]);
        if (inBar_.Positive()) repeatEnd_ = true;
        else if (RepeatAfterJump()) return;
        else if (bar && bar->bar == music::BarKind::Single) bar->bar = music::BarKind::RepeatEnd;
        else PushBar(music::BarKind::RepeatEnd);  // the end of an outer repeat too
        return;
      case Sign::RepeatedPartEnd:
        return;  // the endings that follow say where the repeat goes back
      case Sign::EndingOpen:
        if (endingOpen_) Push(Item(SourceItem::Kind::BracketClose));
        Push(Item(SourceItem::Kind::BracketOpen, Utf8ToU16(ending)));
        endingOpen_ = true;
        return;
      case Sign::EndingClose:
        if (!endingOpen_) return;
        if (repeatEnd_) closeAfterBar_ = true;
        else Push(Item(SourceItem::Kind::BracketClose));
        endingOpen_ = false;
        return;
      case Sign::None:
        return;
    }
  }

  // The repeat a closing sign ends. A "(" opened inside a bracket ("[" …
  // "(" … "]") that its bracket closes before any ":" is no repeat: its
  // bar line stays a plain one, and the bracket goes back to its own start.
  void CloseRepeat(char close) {
    constexpr std::string_view Opening = "[{<", Closing = "]}>";
    const std::size_t kind = Closing.find(close);
    if (kind != std::string_view::npos && repeats_.size() >= 2 && repeats_.back().first == '(' &&
        repeats_[repeats_.size() - 2].first == Opening[kind] && repeats_.back().second < score_.items.size()) {
      score_.items[repeats_.back().second].bar = music::BarKind::Single;
      repeats_.pop_back();
    }
    if (!repeats_.empty()) repeats_.pop_back();
  }

  // A repeat that closes right after a jump back inside it ("{" … "$" "}"):
  // each time through, the jump plays its passage and comes back to its
  // coda, and the repeat goes back from there. The bar line before the jump
  // moves after its marks and ends the repeat.
  bool RepeatAfterJump() {
    std::vector<SourceItem>& items = score_.items;
    if (back_ != items.size() || lastBack_ + 4 != items.size() || lastBack_ == 0) return false;
    const auto bar = items.begin() + static_cast<std::ptrdiff_t>(lastBack_ - 1);
    if (bar->kind != SourceItem::Kind::Bar || bar->bar != music::BarKind::Single) return false;
    bar->bar = music::BarKind::RepeatEnd;
    std::rotate(bar, bar + 1, items.end());
    --lastBack_;
    return true;
  }

  // The last item when it is a bar line (past the marks of a passage), the
  // bar line it stands on.
  SourceItem* LastBar() {
    const std::size_t k = BeforeJumpMarks(score_.items.size());
    if (k == 0 || score_.items[k - 1].kind != SourceItem::Kind::Bar) return nullptr;
    return &score_.items[k - 1];
  }

  // Where the segno signs and jump marks that end items[0, end) begin.
  std::size_t BeforeJumpMarks(std::size_t end) const {
    const std::vector<SourceItem>& items = score_.items;
    while (end > 0) {
      const SourceItem& last = items[end - 1];
      if (last.kind == SourceItem::Kind::Sign) {
        --end;
      } else if (end >= 2 && last.kind == SourceItem::Kind::BracketClose &&
                 items[end - 2].kind == SourceItem::Kind::BracketOpen &&
                 music::ParseMark(items[end - 2].text).jump != music::JumpWord::None) {
        end -= 2;
      } else {
        break;
      }
    }
    return end;
  }

  void JumpMark(const std::u16string& word) {
    Push(Item(SourceItem::Kind::BracketOpen, music::MarkSign + word));
    Push(Item(SourceItem::Kind::BracketClose));
  }

  // A passage's start is a segno sign (none at the start of the piece), its
  // end "To Coda" (for the jumps that go on after them) and "Fine" (for the
  // one that ends the piece); a jump back to it is "D.S. al Coda" ("D.C. al
  // Coda" to the start) that takes its repeats, with its coda just after it.
  void PassageMark(Passage passage, std::size_t kind, std::string_view legato) {
    std::vector<SourceItem>& items = score_.items;
    const bool atStart = std::none_of(items.begin(), items.end(),
                                      [](const SourceItem& i) { return i.kind == SourceItem::Kind::Note; });
    switch (passage) {
      case Passage::Start:
        opened_[kind] = atStart ? Opened::AtStart : Opened::Later;
        openedAt_[kind] = items.size();
        if (!atStart && (items.empty() || items.back().kind != SourceItem::Kind::Sign)) {
          SourceItem segno = Item(SourceItem::Kind::Sign);
          segno.sign = 1;
          Push(std::move(segno));
        }
        return;
      case Passage::End:
        if (passageEnd_ != items.size()) {
          JumpMark(u"To Coda");
          JumpMark(u"Fine");
          passageEnd_ = items.size();
        }
        endedAt_[kind] = passageEnd_;
        return;
      case Passage::Back:
        // A sign right after a jump back is the same jump (written in both
        // verses' columns), unless its passage holds the one just jumped to
        // and ends with it ("{" … "[" … "]" "}" … "$" "+"): then the whole
        // passage follows, from the coda of the first jump.
        if (back_ != items.size() || (!backKinds_[kind] && HoldsJumpedPassages(kind))) {
          if (back_ != items.size()) backKinds_ = {};
          const bool toStart = legato == "4" || legato == "5" || opened_[kind] != Opened::Later;
          lastBack_ = items.size();
          JumpMark((toStart ? u"D.C. al Coda" : u"D.S. al Coda") + std::u16string(music::JumpWithRepeats));
          JumpMark(u"Coda");
          back_ = items.size();
          backKinds_[kind] = true;
        }
        return;
      case Passage::None:
        return;
    }
  }

  // Whether the last passage of this kind opened before, and ended where,
  // each passage the jumps back just made went to.
  bool HoldsJumpedPassages(std::size_t kind) const {
    if (opened_[kind] == Opened::Not) return false;
    for (std::size_t k = 0; k < backKinds_.size(); ++k)
      if (backKinds_[k] && (openedAt_[kind] > openedAt_[k] || endedAt_[kind] != endedAt_[k])) return false;
    return true;
  }

  // A jump back with no note after it ends the piece: "al Fine", before the
  // last bar line; the marks after the last bar line go before it.
  void EndJumps() {
    std::vector<SourceItem>& items = score_.items;
    if (lastBack_ < items.size() &&
        std::none_of(items.begin() + static_cast<std::ptrdiff_t>(lastBack_), items.end(), [](const SourceItem& i) {
          return i.kind == SourceItem::Kind::Note ||
                 (i.kind == SourceItem::Kind::Bar && i.bar == music::BarKind::RepeatEnd);
        })) {
      std::u16string& jump = items[lastBack_].text;
      jump.replace(jump.find(u"Coda"), 4, u"Fine");
      const auto coda = items.begin() + static_cast<std::ptrdiff_t>(lastBack_ + 2);
      items.erase(coda, coda + 2);
    }
    const std::size_t marks = BeforeJumpMarks(items.size());
    if (marks == items.size() || marks == 0 || items[marks - 1].kind != SourceItem::Kind::Bar) return;
    std::rotate(items.begin() + static_cast<std::ptrdiff_t>(marks - 1), items.begin() + static_cast<std::ptrdiff_t>(marks),
                items.end());
  }

  SourceItem Item(SourceItem::Kind kind, std::u16string text = {}) const {
    SourceItem item;
    item.kind = kind;
    item.text = std::move(text);
    item.measure = MeasureNumber();
    return item;
  }

  void Push(SourceItem item) {
    if (limits_.AddItems(1, item.measure)) score_.items.push_back(std::move(item));
  }

  // A section mark before the next note.
  void Section(const std::u16string& text, std::string_view raw) {
    // A name split over two notes ("ARANAĞ", "ME") is one.
    if (labelOpen_ && label_ < score_.items.size() && !(text[0] >= u'0' && text[0] <= u'9')) {
      score_.items[label_].text += TitleCase(text, false);
    } else {
      label_ = score_.items.size();
      Push(Item(SourceItem::Kind::BracketOpen, music::MarkSign + TitleCase(text)));
      Push(Item(SourceItem::Kind::BracketClose));
    }
    labelOpen_ = !Blank(raw.back());
  }

  // A change of usul or tempo read since the last note: its mark at the bar
  // where the notes after it begin.
  void MarkChange() {
    started_ = true;
    if (!change_.pending) return;
    change_.pending = false;
    if (inBar_.Positive()) {
      report_.Add("Ölçü ortasındaki usul değişikliği yeni bir ölçüden başlatıldı", MeasureNumber());
      Bar();
    }
    if (change_.time) time_ = change_.time;
    change_.time.reset();
    const TimeSignature time = time_.value_or(TimeSignature{});
    if (!change_.usul.empty()) usul_ = change_.usul;
    change_.usul.clear();
    int tempo = 0;
    if (change_.tempo) {
      const double beats = BeatsOf(*change_.tempo, time);
      if (beats >= music::MinMarkTempo && beats <= music::MaxMarkTempo) tempo = static_cast<int>(std::lround(beats));
      else report_.Add("Ulvo'nun tutamadığı tempo değişikliği alınmadı", MeasureNumber());
      change_.tempo.reset();
    }
    Push(Item(SourceItem::Kind::BracketOpen, music::MeterMarkText(time, usul_, tempo)));
    Push(Item(SourceItem::Kind::BracketClose));
  }

  // Units of Pay/Payda a minute as beats of the time signature's lower number.
  static double BeatsOf(const std::pair<int, Fraction>& tempo, const TimeSignature& time) {
    return tempo.first * static_cast<double>(tempo.second.num) / tempo.second.den * time.BeatUnit;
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
      PushNote(n);
      return;
    }
    while (bar < inBar_ + n.length && !n.triplet && !limits_.Exceeded()) {
      SourceNote first = n;
      first.length = bar - inBar_;
      first.tieStart = !n.rest;
      if (first.length.Positive()) PushNote(first);
      Bar();
      n.tieStop = !n.rest;
      n.lyric = {};
      n.laterLyrics = {};
      n.length = n.length - first.length;
    }
    PushNote(n);
    inBar_ = inBar_ + n.length;
    if (!(inBar_ < bar)) Bar();
  }

  void PushNote(const SourceNote& n) {
    SourceItem item = Item(SourceItem::Kind::Note);
    item.note = n;
    Push(std::move(item));
  }

  void PushBar(music::BarKind kind) {
    SourceItem bar = Item(SourceItem::Kind::Bar);
    bar.bar = kind;
    Push(std::move(bar));
  }

  void Bar() {
    PushBar(repeatEnd_ ? music::BarKind::RepeatEnd : music::BarKind::Single);
    repeatEnd_ = false;
    if (closeAfterBar_) Push(Item(SourceItem::Kind::BracketClose));
    closeAfterBar_ = false;
    inBar_ = Fraction();
    ++bars_;
  }

  void Finish() {
    score_.time = firstTime_.value_or(TimeSignature{});
    if (inBar_.Positive() || repeatEnd_ || closeAfterBar_) Bar();
    if (endingOpen_) Push(Item(SourceItem::Kind::BracketClose));
    EndJumps();
    // The last bar line is the final one, unless it sends the music back.
    auto last = std::find_if(score_.items.rbegin(), score_.items.rend(),
                             [](const SourceItem& i) { return i.kind != SourceItem::Kind::BracketClose; });
    if (last != score_.items.rend() && last->kind == SourceItem::Kind::Bar) {
      if (last->bar == music::BarKind::Single) last->bar = music::BarKind::Final;
    } else if (!score_.items.empty()) {
      PushBar(music::BarKind::Final);
    }
    if (tempo_) score_.block.Tempo = StorableTempo(BeatsOf(*tempo_, score_.time), report_);
  }

  struct MeterChange {
    bool pending = false;
    std::optional<TimeSignature> time;
    std::u16string usul;
    std::optional<std::pair<int, Fraction>> tempo;
  };

  ImportReport& report_;
  SourceLimits limits_;
  SourceScore score_;
  std::optional<TimeSignature> time_;       // in force
  std::optional<TimeSignature> firstTime_;  // the piece's, before any change
  std::optional<std::pair<int, Fraction>> tempo_;
  std::u16string usul_;
  MeterChange change_;
  Fraction inBar_;
  int bars_ = 0;
  int rowsRead_ = 0;
  bool started_ = false;
  std::array<bool, 2> wordOpen_{};
  bool repeatEnd_ = false;      // the bar line that ends this measure sends the music back
  bool closeAfterBar_ = false;  // an ending closes after that bar line
  bool endingOpen_ = false;
  bool labelOpen_ = false;      // the last section name may go on in the next row
  std::size_t label_ = 0;       // its bracket among the items
  std::array<bool, 3> passages_{};  // for each kind of bracket: it marks passages, not repeats
  enum class Opened { Not, AtStart, Later };
  std::array<Opened, 3> opened_{};  // where the last passage of each kind opened
  std::size_t passageEnd_ = SIZE_MAX;  // where the items stood after the passage's end marks
  std::size_t back_ = SIZE_MAX;        // after the last jump back
  std::array<bool, 3> backKinds_{};    // the kinds of passage jumped back to there
  std::array<std::size_t, 3> openedAt_{};  // where the last passage of each kind opened among the items
  std::array<std::size_t, 3> endedAt_{SIZE_MAX, SIZE_MAX, SIZE_MAX};  // and where its end marks left them
  std::size_t lastBack_ = SIZE_MAX;    // its "D.S." among the items
  std::vector<std::pair<char, std::size_t>> repeats_;  // the repeats open: their sign, their bar line among the items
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
