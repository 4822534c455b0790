#include "interchange/ScoreBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "document/ExtensionBlockFile.h"
#include "interchange/SourceBeams.h"
#include "interchange/Spelling.h"
#include "music/Pitch.h"
#include "music/Tuning.h"
#include "score/Alphabets.h"
#include "score/Codepage.h"
#include "score/Utf.h"

namespace ulvo::interchange {

namespace {

constexpr std::u16string_view DigitsByPower = u"1248756";
// Each note name's letter in the octave of C4: what a Koma entry names.
constexpr std::u16string_view MiddleLetters = u"DRMFSLT";
constexpr int MaxDots = 3;

struct Piece {
  char16_t digit = u'4';
  int dots = 0;
};

Fraction PowerLength(int power) { return Fraction(1, int64_t{1} << power); }

Fraction DottedLength(int power, int dots) {
  return PowerLength(power) * Fraction((int64_t{2} << dots) - 1, int64_t{1} << dots);
}

std::optional<Piece> OneNote(Fraction length) {
  for (int power = 0; power < static_cast<int>(DigitsByPower.size()); ++power)
    for (int dots = 0; dots <= MaxDots; ++dots)
      if (DottedLength(power, dots) == length) return Piece{DigitsByPower[static_cast<std::size_t>(power)], dots};
  return std::nullopt;
}

// Plain values from the longest down; exact is false when a rest shorter
// than a sixty-fourth is left over.
std::vector<Piece> Greedy(Fraction length, bool& exact) {
  std::vector<Piece> pieces;
  for (int power = 0; power < static_cast<int>(DigitsByPower.size()); ++power) {
    while (PowerLength(power) <= length) {
      pieces.push_back({DigitsByPower[static_cast<std::size_t>(power)], 0});
      length = length - PowerLength(power);
    }
  }
  exact = length.num == 0;
  return pieces;
}

// A note: one value with dots, else two, else as many plain values as it takes.
std::vector<Piece> NotePieces(Fraction length, bool& exact) {
  exact = true;
  if (auto one = OneNote(length)) return {*one};
  for (int power = 0; power < static_cast<int>(DigitsByPower.size()); ++power) {
    for (int dots = MaxDots; dots >= 0; --dots) {
      const Fraction first = DottedLength(power, dots);
      if (!(first < length)) continue;
      if (auto second = OneNote(length - first))
        return {Piece{DigitsByPower[static_cast<std::size_t>(power)], dots}, *second};
    }
  }
  return Greedy(length, exact);
}

// One note or rest as the text writes it: a source note may take two.
struct Written {
  std::size_t item = 0;
  bool firstPiece = true;
  bool lastPiece = true;
  Piece piece;
  char16_t letter = 0;  // 0 for a rest
  Spelling spelling;
  bool open = false;
  char16_t close = 0;
  bool tieStop = false;    // continues an accepted tie: no accidental, no syllable
  bool heldPiece = false;  // a further piece that could not be tied: holds the syllable
};

struct Token {
  bool written = false;
  std::size_t index = 0;  // into the written notes, or into the items
};

// The glyph each value of a note name takes when the source names none:
// every value the piece's notes sound its own glyph, so that one Koma entry a
// glyph holds them all.
class GlyphChoice {
 public:
  // A value a note sounds, or (count 0) one the key gives.
  void Meet(int noteName, int komas, int count) {
    auto& values = met_[static_cast<std::size_t>(noteName)];
    auto it = std::find_if(values.begin(), values.end(), [&](const Met& m) { return m.komas == komas; });
    if (it == values.end()) it = values.insert(values.end(), Met{komas, 0});
    it->count += count;
  }

  // Each note name's values from the most frequent down take the glyph
  // nearest them that no other value of the name holds yet; a value without
  // a free glyph keeps its nearest. A value of the key that no note sounds
  // shows the glyph of the name's most frequent value.
  void Choose() {
    for (std::size_t name = 0; name < met_.size(); ++name) {
      auto values = met_[name];
      std::stable_sort(values.begin(), values.end(), [](const Met& a, const Met& b) { return a.count > b.count; });
      std::u16string taken = u"=";
      for (const Met& m : values) {
        if (m.count == 0) {
          if (!chosen_[name].empty()) keyOnly_[name].emplace_back(m.komas, chosen_[name].front().second);
          continue;
        }
        if (m.komas == 0 || m.komas < music::MinKomaValue || m.komas > music::MaxKomaValue) continue;
        // A flat's value takes a flat, a sharp's a sharp, while one is free.
        char16_t best = 0;
        int bestDistance = 0;
        for (const bool sameSide : {true, false}) {
          for (char16_t glyph : AccidentalSymbols) {
            const int value = music::TableValue(glyph);
            const int distance = std::abs(value - m.komas);
            if (taken.find(glyph) != std::u16string::npos || (sameSide && (value < 0) != (m.komas < 0)) ||
                (best != 0 && distance >= bestDistance))
              continue;
            best = glyph;
            bestDistance = distance;
          }
          if (best != 0) break;
        }
        if (best == 0) continue;
        taken += best;
        chosen_[name].emplace_back(m.komas, best);
      }
    }
  }

  // The glyph chosen for komas on a note name; 0 when none was.
  char16_t Glyph(int noteName, int komas) const {
    for (const auto& chosen : {chosen_, keyOnly_})
      for (const auto& [value, glyph] : chosen[static_cast<std::size_t>(noteName)])
        if (value == komas) return glyph;
    return 0;
  }

  // The value chosen for a glyph on a note name, if any was.
  std::optional<int> Value(int noteName, char16_t glyph) const {
    for (const auto& [value, chosen] : chosen_[static_cast<std::size_t>(noteName)])
      if (chosen == glyph) return value;
    return std::nullopt;
  }

 private:
  struct Met {
    int komas = 0;
    int count = 0;
  };
  std::array<std::vector<Met>, 7> met_;
  std::array<std::vector<std::pair<int, char16_t>>, 7> chosen_;
  std::array<std::vector<std::pair<int, char16_t>>, 7> keyOnly_;
};

struct KomaVote {
  char16_t glyph = 0;
  int noteName = 0;
  std::vector<std::pair<int, std::string>> values;  // komas and measure, as met
};

class Builder {
 public:
  Builder(const SourceScore& source, ImportReport& report) : source_(source), report_(report) {}

  ScoreFile Build() {
    ScoreFile file;
    file.TimeSignature = source_.time;
    ChooseGlyphs();
    file.KeySignature = Key();
    file.Extension = source_.block;
    for (std::u16string* field : {&file.Extension.Title, &file.Extension.Composer, &file.Extension.Lyricist, &file.Extension.Makam,
                                  &file.Extension.Usul, &file.Extension.Form}) {
      // A line break in a title is a blank on one line.
      std::replace_if(field->begin(), field->end(), [](char16_t c) { return c == u'\n' || c == u'\r' || c == u'\t'; }, u' ');
      *field = Storable(std::move(*field), report_);
    }
    Write();
    Groups();
    file.ScoreText = WithoutBreaksTheBeatsMake(Text(), breaks_, file.KeySignature, file.TimeSignature,
                                               file.Extension.Usul);
    for (int line = 1; line <= LyricLineCount; ++line) file.Extension.LyricLine(line) = Verse(line);
    file.Extension.Koma = KomaTable();
    return file;
  }

 private:
  const SourceNote& NoteOf(const Written& w) const { return source_.items[w.item].note; }
  const std::string& MeasureOf(const Written& w) const { return source_.items[w.item].measure; }

  void Vote(char16_t glyph, int noteName, int komas, const std::string& measure) {
    auto vote = std::find_if(votes_.begin(), votes_.end(),
                             [&](const KomaVote& v) { return v.glyph == glyph && v.noteName == noteName; });
    if (vote == votes_.end()) vote = votes_.insert(votes_.end(), KomaVote{glyph, noteName, {}});
    vote->values.emplace_back(komas, measure);
  }

  // The value a glyph in force stands for while the notes are written: the
  // one chosen for it, else the first value met for it (the key's), else its
  // table value.
  int ValueInForce(char16_t glyph, int noteName) const {
    if (const auto chosen = choice_.Value(noteName, glyph)) return *chosen;
    for (const KomaVote& v : votes_)
      if (v.glyph == glyph && v.noteName == noteName) return v.values.front().first;
    return music::TableValue(glyph);
  }

  // The glyphs of the pitches the source gives in komas alone.
  void ChooseGlyphs() {
    for (const SourceKeyEntry& entry : source_.key) {
      if (entry.glyph != 0) continue;
      const Spelling s = Spell(entry.noteName, entry.octave, entry.komas);
      choice_.Meet(s.noteName, s.komas, 0);
    }
    for (const SourceItem& item : source_.items) {
      const SourceNote& n = item.note;
      if (item.kind != SourceItem::Kind::Note || n.rest || n.glyph != 0 || n.semitone) continue;
      const Spelling s = Spell(n.noteName, n.octave, n.komas);
      choice_.Meet(s.noteName, s.komas, 1);
    }
    choice_.Choose();
  }

  // A pitch in komas alone with the glyph chosen for it.
  Spelling Spelled(int noteName, int octave, int komas) const {
    Spelling s = Spell(noteName, octave, komas);
    if (const char16_t glyph = choice_.Glyph(s.noteName, s.komas); glyph != 0) s.glyph = glyph;
    return s;
  }

  KeySignature Key() {
    KeySignature key;
    for (const SourceKeyEntry& entry : source_.key) {
      const Spelling s = entry.glyph != 0 ? Spelling{entry.noteName, entry.octave, entry.glyph, entry.komas}
                                          : Spelled(entry.noteName, entry.octave, entry.komas);
      if (key.Last >= 6) {
        report_.Add("Donanımın yedinci girişten sonrakiler alınmadı", "1");
        break;
      }
      if (keyGlyphs_[static_cast<std::size_t>(s.noteName)] != 0) {
        report_.Add("Donanımda aynı notaya ikinci değiştirici alınmadı", "1");
        continue;
      }
      const Placed placed = PlaceOnStaff(s.noteName, s.octave);
      ++key.Last;
      key.Accidental[static_cast<std::size_t>(key.Last)] = PositionIn(s.glyph, AccidentalSymbols);
      key.Pitch[static_cast<std::size_t>(key.Last)] = PositionIn(placed.letter, PitchLetters);
      keyGlyphs_[static_cast<std::size_t>(s.noteName)] = s.glyph;
      Vote(s.glyph, s.noteName, s.komas, "1");
    }
    return key;
  }

  // The written notes and the order of everything.
  void Write() {
    for (std::size_t i = 0; i < source_.items.size(); ++i) {
      const SourceItem& item = source_.items[i];
      if (item.kind != SourceItem::Kind::Note) {
        tokens_.push_back({false, i});
        continue;
      }
      const SourceNote& n = item.note;
      Written w;
      w.item = i;
      if (!n.rest) {
        w.spelling = n.glyph != 0  ? Spelling{n.noteName, n.octave, n.glyph, n.komas}
                     : n.semitone ? Spell(n.noteName, n.octave, n.komas)
                                  : Spelled(n.noteName, n.octave, n.komas);
        const Placed placed = PlaceOnStaff(w.spelling.noteName, w.spelling.octave);
        if (placed.folded) report_.Add("Portenin dışındaki notalar oktav kaydırılarak yazıldı", item.measure);
        w.letter = placed.letter;
      }
      std::vector<Piece> pieces;
      bool exact = true;
      if (n.grace) {
        pieces = {Piece{u'0', 0}};
      } else if (n.power >= 0 && n.power < static_cast<int>(DigitsByPower.size())) {
        pieces = {Piece{DigitsByPower[static_cast<std::size_t>(n.power)], std::min(n.dots, MaxDots)}};
      } else {
        const Fraction written = n.triplet ? n.length * Fraction(3, 2) : n.length;
        pieces = n.rest ? Greedy(written, exact) : NotePieces(written, exact);
      }
      if (!exact) report_.Add("Altmış dörtlükten kısa süre artıkları atıldı", item.measure);
      if (pieces.empty() && exact) report_.Add("Süresi olmayan notalar ve esler alınmadı", item.measure);
      if (!n.rest && pieces.size() > 2) report_.Add("İki notaya sığmayan süreler bağsız notalara bölündü", item.measure);
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        Written piece = w;
        piece.piece = pieces[p];
        piece.firstPiece = p == 0;
        piece.lastPiece = p + 1 == pieces.size();
        piece.heldPiece = !n.rest && p >= 2;
        // The sixty-fourth rest the page draws is "0?"; "6?" leaves its slot empty.
        if (n.rest && !n.hidden && piece.piece.digit == u'6') piece.piece.digit = u'0';
        tokens_.push_back({true, written_.size()});
        written_.push_back(piece);
      }
    }
  }

  bool Sounding(std::size_t k) const { return !NoteOf(written_[k]).grace; }

  // The next written note or rest after k that is no grace note.
  std::optional<std::size_t> NextSounding(std::size_t k) const {
    for (std::size_t m = k + 1; m < written_.size(); ++m)
      if (Sounding(m)) return m;
    return std::nullopt;
  }

  bool Accept(std::size_t first, std::size_t last, char16_t close, const std::string& why) {
    for (std::size_t k = first; k <= last; ++k) {
      if (taken_[k]) {
        report_.Add(why, MeasureOf(written_[first]));
        return false;
      }
    }
    for (std::size_t k = first; k <= last; ++k) taken_[k] = true;
    written_[first].open = true;
    written_[last].close = close;
    return true;
  }

  void Groups() {
    taken_.assign(written_.size(), false);
    const std::string overlap = "Başka bir grupla üst üste binen bağ, legato ya da üçleme alınmadı";
    // Triplets: from a marked start to a marked stop, or over a run of
    // triplet notes, closed where they fill a plain value.
    for (std::size_t k = 0; k < written_.size(); ++k) {
      const SourceNote& n = NoteOf(written_[k]);
      if (!n.triplet || n.grace) continue;
      const bool marked = n.tupletStart;
      Fraction sum;
      std::size_t last = k;
      for (std::size_t m = k; m < written_.size(); ++m) {
        const SourceNote& x = NoteOf(written_[m]);
        if (x.grace) continue;
        if (!x.triplet || (m > k && x.tupletStart)) break;
        last = m;
        if (written_[m].firstPiece) sum = sum + x.length;
        if ((x.tupletStop && written_[m].lastPiece) || (!marked && sum.den % 3 != 0)) break;
      }
      Accept(k, last, TripletClose, overlap);
      k = last;
    }
    // Ties: the two pieces of one note, then the source's.
    for (std::size_t k = 0; k + 1 < written_.size(); ++k) {
      if (written_[k].firstPiece && !written_[k].lastPiece && written_[k].letter != 0 &&
          !NoteOf(written_[k]).grace && Accept(k, k + 1, SlurClose, overlap))
        written_[k + 1].tieStop = true;
    }
    for (std::size_t k = 0; k < written_.size(); ++k) {
      const Written& w = written_[k];
      if (!w.lastPiece || w.letter == 0 || !NoteOf(w).tieStart || NoteOf(w).grace) continue;
      const auto next = NextSounding(k);
      if (!next || written_[*next].letter == 0) continue;
      if (written_[*next].letter != w.letter || *next != k + 1) {
        report_.Add("Ulvo'nun bağ olarak okuyamayacağı bağlar alınmadı", MeasureOf(w));
        continue;
      }
      if (Accept(k, *next, SlurClose, overlap)) written_[*next].tieStop = true;
    }
    // Slurs, unless the text would read one as a tie.
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::size_t start = None;
    for (std::size_t k = 0; k < written_.size(); ++k) {
      const SourceNote& n = NoteOf(written_[k]);
      if (n.slurStart && written_[k].firstPiece && !n.rest) start = k;
      if (!n.slurStop || !written_[k].lastPiece || start == None) continue;
      const std::size_t first = start;
      start = None;
      if (k <= first) continue;
      const bool twoNotes = k == first + 1 && written_[first].letter != 0 && !NoteOf(written_[first]).grace &&
                            !n.grace && written_[first].letter == written_[k].letter;
      if (twoNotes) {
        report_.Add("Aynı iki nota üzerindeki legato, bağ okunacağı için alınmadı", MeasureOf(written_[first]));
        continue;
      }
      Accept(first, k, SlurClose, overlap);
    }
  }

  std::u16string Text() {
    std::u16string text;
    std::array<char16_t, 24> barGlyphs{};
    const Written* before = nullptr;  // the note written last, when nothing else followed it
    for (const Token& t : tokens_) {
      if (t.written) {
        const Written& w = written_[t.index];
        if (before != nullptr && SourceParts(*before, w)) {
          breaks_.push_back(static_cast<int>(text.size()) + 1);
          text += BeamBreak;
        }
        Note(text, w, barGlyphs);
        before = &w;
        continue;
      }
      before = nullptr;
      const SourceItem& item = source_.items[t.index];
      switch (item.kind) {
        case SourceItem::Kind::Bar:
          text += BarSymbols[static_cast<std::size_t>(item.bar) - 1];
          barGlyphs.fill(0);
          break;
        case SourceItem::Kind::BracketOpen: {
          std::u16string label = item.text;
          std::replace(label.begin(), label.end(), BracketTextEnd, u'\'');
          text += BracketOpen;
          text += Storable(std::move(label), report_, item.measure);
          text += BracketTextEnd;
          break;
        }
        case SourceItem::Kind::BracketClose:
          text += BracketClose;
          break;
        case SourceItem::Kind::Sign:
          text += SignSymbols[static_cast<std::size_t>(std::clamp(item.sign, 1, 3) - 1)];
          break;
        case SourceItem::Kind::Note:
          break;
      }
    }
    return text;
  }

  // A note the page beams: shorter than a quarter, no rest, no grace note.
  bool Beamable(const Written& w) const {
    return w.letter != 0 && !NoteOf(w).grace && IsIn(w.piece.digit, u"8756");
  }

  // Whether the source, which beams its notes, leaves two notes written one
  // after the other out of one beam.
  bool SourceParts(const Written& a, const Written& b) const {
    if (!source_.beamsGiven || a.item == b.item || !Beamable(a) || !Beamable(b)) return false;
    const SourceBeam first = NoteOf(a).beam;
    const SourceBeam second = NoteOf(b).beam;
    return first == SourceBeam::None || first == SourceBeam::End || second == SourceBeam::None ||
           second == SourceBeam::Begin;
  }

  void Note(std::u16string& text, const Written& w, std::array<char16_t, 24>& barGlyphs) {
    const SourceNote& n = NoteOf(w);
    if (w.open) text += GroupOpen;
    if (w.letter != 0 && w.firstPiece && !w.tieStop) Accidental(text, w, n, barGlyphs);
    text += w.piece.digit;
    text += w.letter != 0 ? w.letter : RestSign;
    if (w.letter != 0) text.append(static_cast<std::size_t>(w.piece.dots), DotSign);
    if (w.close != 0) text += w.close;
    if (w.letter != 0 && !n.grace && !w.tieStop) slots_.push_back(&w);
  }

  void Accidental(std::u16string& text, const Written& w, const SourceNote& n, std::array<char16_t, 24>& barGlyphs) {
    const int position = PositionIn(w.letter, PitchLetters);
    const int name = w.spelling.noteName;
    const char16_t bar = barGlyphs[static_cast<std::size_t>(position)];
    const char16_t inForce = bar != 0 ? bar : keyGlyphs_[static_cast<std::size_t>(name)];
    auto plain = [](char16_t g) { return g == u'=' ? char16_t{0} : g; };
    char16_t glyph = w.spelling.glyph;
    if (n.glyph == 0) {
      // Nothing named: the glyph in force serves when it stands for these komas.
      const bool semitoneMatch = n.semitone && ((inForce == u'#' && n.komas > 0) || (inForce == u'B' && n.komas < 0));
      if (plain(inForce) != 0 && (semitoneMatch || ValueInForce(inForce, name) == w.spelling.komas)) glyph = inForce;
      else if (n.semitone) glyph = n.komas > 0 ? u'#' : u'B';
    }
    const bool write = n.shown || plain(glyph) != plain(inForce);
    if (write) {
      text += glyph;
      barGlyphs[static_cast<std::size_t>(position)] = glyph;
    }
    if (plain(glyph) != 0) Vote(glyph, name, Komas(glyph, w, n), MeasureOf(w));
  }

  // The komas a glyph stands for on this note: a semitone sharp or flat is
  // its table value.
  static int Komas(char16_t glyph, const Written& w, const SourceNote& n) {
    return n.semitone ? music::TableValue(glyph) : w.spelling.komas;
  }

  // Lyric line 1 … LyricLineCount of the notes in the form of the block.
  std::u16string Verse(int line) {
    std::u16string verse;
    bool any = false;
    bool holding = false;
    int skips = 0;
    for (const Written* w : slots_) {
      const SourceLyric& lyric = NoteOf(*w).Lyric(line);
      const bool held = w->heldPiece || lyric.kind == SourceLyric::Kind::Held ||
                        (lyric.kind == SourceLyric::Kind::None && holding);
      if (lyric.kind == SourceLyric::Kind::Syllable && !w->heldPiece) {
        std::u16string syllable;
        for (char16_t c : lyric.text)
          if (c != u' ' && c != u'\t' && c != u'-' && c != u'_' && c != u'*') syllable += c;
        if (syllable.size() != lyric.text.size())
          report_.Add("Hecelerdeki boşluk, \"-\", \"_\" ve \"*\" karakterleri alınmadı", MeasureOf(*w));
        if (syllable.empty()) {
          ++skips;
          continue;
        }
        verse.append(static_cast<std::size_t>(skips), u'*');
        skips = 0;
        if (any) verse += (lyric.syllabic == music::Syllabic::Middle || lyric.syllabic == music::Syllabic::End) ? u'-' : u' ';
        verse += Storable(std::move(syllable), report_, MeasureOf(*w));
        any = true;
        holding = lyric.extendStart;
      } else if (held && any) {
        verse.append(static_cast<std::size_t>(skips), u'*');
        skips = 0;
        verse += u'_';
        if (lyric.extendStop) holding = false;
      } else {
        ++skips;
        holding = false;
      }
    }
    return verse;
  }

  std::u16string KomaTable() {
    std::vector<music::KomaEntry> entries;
    for (const KomaVote& vote : votes_) {
      // The most frequent value, the first met among equals.
      std::map<int, int> counts;
      for (const auto& v : vote.values) ++counts[v.first];
      int best = vote.values.front().first;
      int bestCount = 0;
      for (const auto& candidate : vote.values) {
        const int count = counts[candidate.first];
        if (count > bestCount) {
          best = candidate.first;
          bestCount = count;
        }
      }
      const std::string name = U16ToUtf8(std::u16string(1, vote.glyph)) + " " +
                               std::string(music::TurkishNoteName(vote.noteName));
      for (const auto& [value, measure] : vote.values)
        if (value != best)
          report_.Add(name + " için " + std::to_string(value) + " koma yerine sık olan " + std::to_string(best) +
                          " koma alındı",
                      measure);
      if (best == music::TableValue(vote.glyph)) continue;
      if (best < music::MinKomaValue || best > music::MaxKomaValue) {
        report_.Add(name + " için " + std::to_string(best) + " koma tutulamadı (en çok 9 koma)");
        continue;
      }
      entries.push_back({vote.glyph, MiddleLetters[static_cast<std::size_t>(vote.noteName)], best});
    }
    return music::FormatKomaTable(entries);
  }

  const SourceScore& source_;
  ImportReport& report_;
  std::array<char16_t, 7> keyGlyphs_{};
  GlyphChoice choice_;
  std::vector<KomaVote> votes_;
  std::vector<Written> written_;
  std::vector<Token> tokens_;
  std::vector<int> breaks_;  // the beam breaks Text wrote, at their 1-based positions
  std::vector<bool> taken_;
  std::vector<const Written*> slots_;  // the notes that take a syllable, in order
};

}  // namespace

std::u16string Storable(std::u16string text, ImportReport& report, const std::string& measure) {
  bool replaced = false;
  for (char16_t& c : text) {
    if (!UnstorableCharacter(std::u16string_view(&c, 1))) continue;
    c = u'?';
    replaced = true;
  }
  if (replaced) report.Add("Windows-1254'ün tutamadığı karakterler \"?\" oldu", measure);
  return text;
}

int StorableTempo(double beats, ImportReport& report) {
  const int rounded = static_cast<int>(std::lround(beats));
  const int tempo = std::clamp(rounded, TempoLowest, TempoHighest);
  if (rounded != tempo) report.Add("Tempo " + std::to_string(rounded) + " Ulvo'nun sınırları dışında");
  return tempo;
}

ScoreFile BuildScore(const SourceScore& source, ImportReport& report) { return Builder(source, report).Build(); }

}  // namespace ulvo::interchange
