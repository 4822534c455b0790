#include "interchange/MusicXmlReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "interchange/AccidentalNames.h"
#include "interchange/MusicXmlNames.h"
#include "interchange/ScoreBuilder.h"
#include "interchange/SectionNames.h"
#include "interchange/SourceLimits.h"
#include "interchange/XmlPrecheck.h"
#include "interchange/Spelling.h"
#include "music/Pitch.h"
#include "music/ScoreMarks.h"
#include "score/PlainText.h"
#include "score/Utf.h"

namespace ulvo::interchange {

namespace {

using Kind = SourceItem::Kind;

std::u16string TextOf(pugi::xml_node node) { return Utf8ToU16(node.text().as_string()); }

bool Is(pugi::xml_node node, const char* name) { return std::string_view(node.name()) == name; }

// Numbers as the file writes them, whatever the locale: 0 (or `otherwise`)
// when there is none.
double Decimal(pugi::xml_text text) { return ParseDecimal(text.as_string()).value_or(0); }
int Whole(std::string_view text, int otherwise = 0) {
  if (const std::optional<long long> value = ParseWhole(text))
    return static_cast<int>(std::clamp<long long>(*value, INT32_MIN, INT32_MAX));
  // A decimal ("2.0", as durations may be written) counts by its whole part.
  if (const std::optional<double> value = ParseDecimal(text))
    return static_cast<int>(std::clamp<double>(std::trunc(*value), INT32_MIN, INT32_MAX));
  return otherwise;
}
int Whole(pugi::xml_text text, int otherwise = 0) { return Whole(text.as_string(), otherwise); }
int Whole(pugi::xml_attribute attribute, int otherwise = 0) { return Whole(attribute.as_string(), otherwise); }

// Octaves far outside any staff fold to the same letter; keeping them within
// this reach keeps the arithmetic on pitches small.
int ReachableOctave(int octave) { return std::clamp(octave, -MaxOctaveReach, MaxOctaveReach); }

// A key's or a note's glyph and komas from an accidental's names and an alter.
struct Alteration {
  char16_t glyph = 0;
  int komas = 0;
  bool semitone = false;
  bool glyphOnly = false;  // the alter names the glyph alone: it stands for what the key gives it
};

Alteration NoteAlteration(pugi::xml_node alter, pugi::xml_node accidental) {
  Alteration a;
  const bool hasAlter = static_cast<bool>(alter);
  const double value = Decimal(alter.text());
  if (accidental) a.glyph = GlyphNamed(accidental.text().as_string(), accidental.attribute("smufl").as_string());
  if (a.glyph != 0) {
    // An alter on the half-semitone grid names the glyph, not its komas: ±1
    // on a sharp or flat, ±0.5 on a quarter sharp or flat.
    const bool onGrid = (a.glyph == u'#' && value == 1) || (a.glyph == u'B' && value == -1) ||
                        (a.glyph == u'+' && value == 0.5) || (a.glyph == u'-' && value == -0.5);
    a.glyphOnly = !hasAlter || onGrid;
    a.komas = a.glyphOnly ? music::TableValue(a.glyph) : KomasOfAlter(value);
    return a;
  }
  a.semitone = std::abs(value) == 1;
  a.komas = a.semitone ? music::TableValue(value > 0 ? u'#' : u'B') : KomasOfAlter(value);
  return a;
}

Alteration KeyAlteration(double alter, char16_t glyph) {
  if (glyph == 0) {
    const bool semitone = std::abs(alter) == 1;
    if (semitone) return {alter > 0 ? u'#' : u'B', music::TableValue(alter > 0 ? u'#' : u'B'), false};
    return {0, KomasOfAlter(alter), false};
  }
  const int table = music::TableValue(glyph);
  const double halves = std::round(AlterOfKomas(table) * 2) / 2;
  if (alter == table || alter == halves || std::abs(alter - AlterOfKomas(table)) < 1e-3) return {glyph, table, false};
  // Whole komas near the glyph's own value (the makam corpus's keys: -2 on
  // a quarter flat, +3 on a sharp) count in komas.
  if (alter == std::trunc(alter) && std::abs(alter) <= music::KomasPerOctave &&
      NearestGlyph(static_cast<int>(alter), 2) == glyph)
    return {glyph, static_cast<int>(alter), false};
  return {glyph, KomasOfAlter(alter), false};
}

// The staff positions of the sharps and flats of a traditional key, as a
// treble staff draws them.
constexpr std::array<std::pair<int, int>, 7> SharpPlaces = {{{3, 5}, {0, 5}, {4, 5}, {1, 5}, {5, 4}, {2, 5}, {6, 4}}};
constexpr std::array<std::pair<int, int>, 7> FlatPlaces = {{{6, 4}, {2, 5}, {5, 4}, {1, 5}, {4, 4}, {0, 5}, {3, 4}}};

std::vector<SourceKeyEntry> KeyOf(pugi::xml_node key) {
  std::vector<SourceKeyEntry> entries;
  if (pugi::xml_node fifths = key.child("fifths")) {
    const int n = std::clamp(Whole(fifths.text()), -7, 7);
    const auto& places = n > 0 ? SharpPlaces : FlatPlaces;
    const char16_t glyph = n > 0 ? u'#' : u'B';
    for (int k = 0; k < std::abs(n); ++k)
      entries.push_back({places[static_cast<std::size_t>(k)].first, places[static_cast<std::size_t>(k)].second, glyph,
                         music::TableValue(glyph)});
    return entries;
  }
  for (pugi::xml_node child : key.children()) {
    if (Is(child, "key-step")) {
      SourceKeyEntry entry;
      entry.noteName = NoteNameOfStep(child.text().as_string()[0]);
      if (entry.noteName < 0) continue;
      pugi::xml_node alter = child.next_sibling("key-alter");
      pugi::xml_node accidental = alter.next_sibling();
      const char16_t named = Is(accidental, "key-accidental")
                                 ? GlyphNamed(accidental.text().as_string(), accidental.attribute("smufl").as_string())
                                 : char16_t{0};
      const Alteration a = KeyAlteration(Decimal(alter.text()), named);
      entry.glyph = a.glyph;
      entry.komas = a.komas;
      // Where no octave is given, the places of a traditional key.
      entry.octave = (a.komas > 0 ? SharpPlaces : FlatPlaces)[0].second;
      for (const auto& [name, octave] : a.komas > 0 ? SharpPlaces : FlatPlaces)
        if (name == entry.noteName) entry.octave = octave;
      entries.push_back(entry);
    }
  }
  for (pugi::xml_node octave : key.children("key-octave")) {
    const int number = Whole(octave.attribute("number"));
    if (number >= 1 && number <= static_cast<int>(entries.size()))
      entries[static_cast<std::size_t>(number - 1)].octave = ReachableOctave(Whole(octave.text()));
  }
  return entries;
}

bool SameKey(const std::vector<SourceKeyEntry>& a, const std::vector<SourceKeyEntry>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SourceKeyEntry& x, const SourceKeyEntry& y) {
    return x.noteName == y.noteName && x.glyph == y.glyph && x.komas == y.komas;
  });
}

// The children of a note the reader asks about, found in one pass over
// them: the first of each name (a null node when there is none), the first
// of the names that repeat (the others follow it as its siblings of that
// name), and the number of dots.
struct NoteChildren {
  pugi::xml_node cue, chord, grace, rest, unpitched, pitch, accidental, duration, type, timeModification, staff, voice;
  pugi::xml_node tie, notations, lyric, beam;
  int dots = 0;

  explicit NoteChildren(pugi::xml_node note) {
    static constexpr std::pair<std::string_view, pugi::xml_node NoteChildren::*> Names[] = {
        {"pitch", &NoteChildren::pitch},
        {"duration", &NoteChildren::duration},
        {"type", &NoteChildren::type},
        {"voice", &NoteChildren::voice},
        {"lyric", &NoteChildren::lyric},
        {"accidental", &NoteChildren::accidental},
        {"rest", &NoteChildren::rest},
        {"notations", &NoteChildren::notations},
        {"tie", &NoteChildren::tie},
        {"staff", &NoteChildren::staff},
        {"chord", &NoteChildren::chord},
        {"grace", &NoteChildren::grace},
        {"time-modification", &NoteChildren::timeModification},
        {"unpitched", &NoteChildren::unpitched},
        {"cue", &NoteChildren::cue},
        {"beam", &NoteChildren::beam},
    };
    for (pugi::xml_node child = note.first_child(); child; child = child.next_sibling()) {
      const std::string_view name = child.name();
      if (name == "dot") {
        ++dots;
        continue;
      }
      for (const auto& [named, slot] : Names) {
        if (name != named) continue;
        if (!(this->*slot)) this->*slot = child;
        break;
      }
    }
  }
};

// One measure as read: its items and what its bar lines say.
struct Measure {
  std::string number;
  std::vector<SourceItem> items;
  bool repeatStart = false;
  std::optional<std::u16string> endingStart;
  std::optional<music::BarKind> right;  // an explicit right bar line
  bool endingStop = false;
  int mark = -1;  // the item of a meter mark in this measure, -1 none
};

class Reader {
 public:
  explicit Reader(ImportReport& report) : report_(report) {}

  MusicXmlReading Read(std::string_view bytes) {
    MusicXmlReading out;
    const XmlText text = XmlAsUnicode(bytes);
    if (!text.error.empty()) {
      out.error = text.error;
      return out;
    }
    if (std::string tooMany = FirstPartTooLarge(text.bytes); !tooMany.empty()) {
      out.error = std::move(tooMany);
      return out;
    }
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = text.utf8 ? xml.load_buffer(text.bytes.data(), text.bytes.size(),
                                                                      pugi::parse_default, pugi::encoding_utf8)
                                                    : xml.load_buffer(text.bytes.data(), text.bytes.size());
    if (!parsed) {
      out.error = std::string("MusicXML dosyası okunamadı: ") + parsed.description() + " (" +
                  std::to_string(parsed.offset) + ". bayt).";
      return out;
    }
    pugi::xml_node root = xml.child("score-partwise");
    if (!root) {
      out.error = xml.child("score-timewise") ? "Zaman sıralı (timewise) MusicXML okunmuyor; parça sıralı olmalı."
                                              : "Bu bir MusicXML notası değil (score-partwise yok).";
      return out;
    }
    Header(root);
    pugi::xml_node part = root.child("part");
    if (!part) {
      out.error = "MusicXML dosyasında hiç parti yok.";
      return out;
    }
    for (pugi::xml_node other = part.next_sibling("part"); other; other = other.next_sibling("part"))
      report_.Add("Yalnız ilk parti alındı; \"" + std::string(other.attribute("id").as_string()) + "\" alınmadı");
    NumberVerses(part);
    for (pugi::xml_node measure : part.children("measure")) {
      Read(measure);
      if (!limits_.AddItems(measures_.back().items.size() + 1, measures_.back().number)) {
        out.error = limits_.Refusal();
        return out;
      }
    }
    Assemble();
    score_.time = time_.value_or(TimeSignature{});
    out.ok = true;
    out.score = std::move(score_);
    return out;
  }

 private:
  void Header(pugi::xml_node root) {
    ExtensionBlock& block = score_.block;
    block.Title = TextOf(root.child("work").child("work-title"));
    if (block.Title.empty()) block.Title = TextOf(root.child("movement-title"));
    pugi::xml_node identification = root.child("identification");
    for (pugi::xml_node creator : identification.children("creator")) {
      const std::string_view type = creator.attribute("type").as_string();
      if (type == "composer") block.Composer = TextOf(creator);
      if (type == "lyricist" || type == "poet") block.Lyricist = TextOf(creator);
    }
    for (pugi::xml_node credit : root.children("credit")) {
      const std::string_view type = credit.child("credit-type").text().as_string();
      if (type == "title" && block.Title.empty()) block.Title = TextOf(credit.child("credit-words"));
      if (type == "composer" && block.Composer.empty()) block.Composer = TextOf(credit.child("credit-words"));
    }
    for (pugi::xml_node field : identification.child("miscellaneous").children("miscellaneous-field")) {
      const std::string_view name = field.attribute("name").as_string();
      if (name == MakamField) block.Makam = TextOf(field);
      if (name == UsulField) block.Usul = TextOf(field);
      if (name == FormField) block.Form = TextOf(field);
      if (name == AhenkField) block.Ahenk = std::clamp(Whole(field.text()), -AhenkLimit, AhenkLimit);
    }
  }

  void Read(pugi::xml_node measure) {
    measures_.emplace_back();
    Measure& m = measures_.back();
    m.number = MeasureLabel(measure.attribute("number").as_string());
    // About an item a child: room for them at once.
    m.items.reserve(static_cast<std::size_t>(std::distance(measure.begin(), measure.end())));
    for (pugi::xml_node child : measure.children()) {
      if (Is(child, "attributes")) Attributes(child, m);
      else if (Is(child, "note")) Note(child, m);
      else if (Is(child, "direction")) Direction(child, m);
      else if (Is(child, "barline")) Barline(child, m);
      else if (Is(child, "sound")) Tempo(child.attribute("tempo"), m);
    }
  }

  void Attributes(pugi::xml_node attributes, Measure& m) {
    if (pugi::xml_node divisions = attributes.child("divisions")) divisions_ = std::max(1, Whole(divisions.text()));
    if (pugi::xml_node key = attributes.child("key")) {
      std::vector<SourceKeyEntry> entries = KeyOf(key);
      if (!keyRead_) {
        score_.key = std::move(entries);
        keyRead_ = true;
      } else if (!SameKey(entries, score_.key)) {
        report_.Add("Parça ortasındaki donanım değişikliği alınmadı", m.number);
      }
    }
    if (pugi::xml_node time = attributes.child("time")) {
      const std::string beats = time.child("beats").text().as_string();
      const std::string unit = time.child("beat-type").text().as_string();
      const bool plain = !beats.empty() && !unit.empty() && beats.find_first_not_of("0123456789") == std::string::npos &&
                         unit.find_first_not_of("0123456789") == std::string::npos;
      const bool fits = plain && beats.size() <= 2 && unit.size() <= 2;
      if (!fits) {
        report_.Add("Ulvo'nun yazamadığı ölçü sayısı (" + beats + "/" + unit + ") alınmadı", m.number);
      } else {
        const TimeSignature t{static_cast<int16_t>(std::stoi(beats)), static_cast<int16_t>(std::stoi(unit))};
        if (!time_) {
          time_ = now_ = t;
        } else if (!(t == *now_)) {
          // A change of time in the piece: a meter mark.
          now_ = t;
          MeterMark(m).text = music::MeterMarkText(t, u"", 0);
        }
      }
    }
  }

  // The meter mark of this measure when nothing has come after it, else a
  // new one with the time in force.
  SourceItem& MeterMark(Measure& m) {
    if (m.mark >= 0 && static_cast<std::size_t>(m.mark) + 2 == m.items.size())
      return m.items[static_cast<std::size_t>(m.mark)];
    m.mark = static_cast<int>(m.items.size());
    AddItem(m, Kind::BracketOpen).text = music::MeterMarkText(now_.value_or(TimeSignature{}), u"", 0);
    AddItem(m, Kind::BracketClose);
    return m.items[static_cast<std::size_t>(m.mark)];
  }

  bool MarkIsLast(const Measure& m) const {
    return m.mark >= 0 && static_cast<std::size_t>(m.mark) + 2 == m.items.size();
  }

  SourceItem& AddItem(Measure& m, Kind kind) {
    m.items.emplace_back();
    m.items.back().kind = kind;
    m.items.back().measure = m.number;
    return m.items.back();
  }

  // Whether an element of a note or direction belongs to the first staff
  // and voice; others are reported.
  // staff, voice: the element's first children of those names.
  bool FirstVoice(pugi::xml_node staff, pugi::xml_node voice, bool isNote, const std::string& measure) {
    if (staff && Whole(staff.text()) > 1) {
      report_.Add("Yalnız ilk porte alındı; öteki portelerdekiler alınmadı", measure);
      return false;
    }
    if (!voice) return true;
    if (voice_.empty()) voice_ = voice.text().as_string();
    if (voice_ == voice.text().as_string()) return true;
    if (isNote) report_.Add("Yalnız ilk ses alındı; öteki seslerin notaları alınmadı", measure);
    return false;
  }

  void Note(pugi::xml_node note, Measure& m) {
    const NoteChildren c(note);
    if (c.cue) return;
    if (!FirstVoice(c.staff, c.voice, true, m.number)) return;
    if (c.chord) {
      Chord(c, m);
      return;
    }
    SectionName(c.lyric, m);
    SourceItem& item = AddItem(m, Kind::Note);
    SourceNote& n = item.note;
    n.grace = static_cast<bool>(c.grace);
    n.rest = static_cast<bool>(c.rest) || static_cast<bool>(c.unpitched);
    n.hidden = n.rest && std::string_view(note.attribute("print-object").as_string()) == "no";
    if (c.unpitched) report_.Add("Perdesiz (vurmalı) notalar es olarak alındı", m.number);
    if (c.pitch) Pitch(c.pitch, c.accidental, n);
    if (c.accidental && !n.rest) n.shown = true;
    n.length = Fraction(Whole(c.duration.text()), 4LL * divisions_);
    const int power = PowerOfType(c.type.text().as_string());
    const bool measureRest = n.rest && std::string_view(c.rest.attribute("measure").as_string()) == "yes";
    if (power >= 0 && !measureRest) {
      n.power = power;
      n.dots = c.dots;
    } else if (!n.grace) {
      limits_.AddWrittenLength(n.length, m.number);
    }
    if (c.timeModification) {
      const int actual = Whole(c.timeModification.child("actual-notes").text());
      const int normal = Whole(c.timeModification.child("normal-notes").text());
      if (actual == 3 && normal == 2) n.triplet = true;
      else report_.Add("Üçleme dışındaki çoklemeler düz süreleriyle yazıldı", m.number);
    }
    for (pugi::xml_node tie = c.tie; tie; tie = tie.next_sibling("tie")) Tie(tie.attribute("type").as_string(), n);
    for (pugi::xml_node beam = c.beam; beam; beam = beam.next_sibling("beam")) Beam(beam, n);
    Notations(c.notations, n, m.number);
    Lyric(c.lyric, n, m.number);
  }

  void Pitch(pugi::xml_node pitch, pugi::xml_node accidental, SourceNote& n) const {
    n.noteName = std::max(0, NoteNameOfStep(pitch.child("step").text().as_string()[0]));
    n.octave = ReachableOctave(Whole(pitch.child("octave").text()));
    const Alteration a = NoteAlteration(pitch.child("alter"), accidental);
    n.glyph = a.glyph;
    n.komas = a.komas;
    n.semitone = a.semitone;
    // A glyph the key holds on this note name stands for the key's komas.
    if (a.glyphOnly)
      for (const SourceKeyEntry& entry : score_.key)
        if (entry.noteName == n.noteName && entry.glyph == a.glyph) n.komas = entry.komas;
  }

  static int Height(const SourceNote& n) {
    return n.octave * music::KomasPerOctave + music::NaturalKomas(n.noteName) + n.komas;
  }

  // A chord keeps its top note.
  void Chord(const NoteChildren& note, Measure& m) {
    report_.Add("Akorlar en üst notalarına indirildi", m.number);
    if (m.items.empty() || m.items.back().kind != Kind::Note || m.items.back().note.rest) return;
    SourceNote& held = m.items.back().note;
    SourceNote other = held;
    if (!note.pitch) return;
    Pitch(note.pitch, note.accidental, other);
    other.shown = static_cast<bool>(note.accidental);
    if (Height(other) > Height(held)) held = other;
  }

  // The first beam (the eighths'): where the note stands in it. Hooks of
  // a lone short note leave it out of any.
  void Beam(pugi::xml_node beam, SourceNote& n) {
    score_.beamsGiven = true;
    if (Whole(beam.attribute("number"), 1) != 1) return;
    const std::string_view place = beam.text().as_string();
    if (place == "begin") n.beam = SourceBeam::Begin;
    if (place == "continue") n.beam = SourceBeam::Continue;
    if (place == "end") n.beam = SourceBeam::End;
  }

  static void Tie(std::string_view type, SourceNote& n) {
    if (type == "start") n.tieStart = true;
    if (type == "stop") n.tieStop = true;
  }

  // first: the note's first notations, the others its siblings.
  void Notations(pugi::xml_node first, SourceNote& n, const std::string& measure) {
    for (pugi::xml_node notations = first; notations; notations = notations.next_sibling("notations")) {
      for (pugi::xml_node mark : notations.children()) {
        const std::string_view type = mark.attribute("type").as_string();
        if (Is(mark, "tied")) {
          Tie(type, n);
        } else if (Is(mark, "slur")) {
          if (Whole(mark.attribute("number"), 1) != 1) continue;
          if (type == "start") n.slurStart = true;
          if (type == "stop") n.slurStop = true;
        } else if (Is(mark, "tuplet")) {
          if (type == "start") n.tupletStart = true;
          if (type == "stop") n.tupletStop = true;
        } else if (Is(mark, "ornaments") || Is(mark, "articulations") || Is(mark, "technical")) {
          for (pugi::xml_node o : mark.children())
            report_.Add("Ulvo'da işareti olmayan süslemeler alınmadı (" + std::string(o.name()) + ")", measure);
        } else if (!Is(mark, "footnote") && !Is(mark, "level")) {
          report_.Add("Ulvo'da işareti olmayan süslemeler alınmadı (" + std::string(mark.name()) + ")", measure);
        }
      }
    }
  }

  static std::string VerseNumber(pugi::xml_node lyric) {
    const std::string number = lyric.attribute("number").as_string();
    return number.empty() ? "1" : number;
  }

  // The lyric line of each verse number of the part: "1" … "6" their own
  // line; other numbers (in their order) and names (in the order met) the
  // lines left free, as far as there are any.
  void NumberVerses(pugi::xml_node part) {
    std::vector<std::pair<long, std::string>> numbered;
    std::vector<std::string> named;
    for (pugi::xml_node measure : part.children("measure"))
      for (pugi::xml_node note : measure.children("note"))
        for (pugi::xml_node lyric : note.children("lyric")) {
          const std::string number = VerseNumber(lyric);
          const bool whole = number.size() <= 9 && std::all_of(number.begin(), number.end(),
                                                                 [](char c) { return c >= '0' && c <= '9'; });
          if (whole) numbered.emplace_back(std::stol(number), number);
          else named.push_back(number);
        }
    std::sort(numbered.begin(), numbered.end());
    std::vector<bool> taken(LyricLineCount + 1, false);
    for (const auto& [value, number] : numbered)
      if (value >= 1 && value <= LyricLineCount && number == std::to_string(value)) {
        verseLines_.emplace(number, static_cast<int>(value));
        taken[static_cast<std::size_t>(value)] = true;
      }
    int free = 1;
    const auto give = [&](const std::string& number) {
      if (verseLines_.count(number) != 0) return;
      while (free <= LyricLineCount && taken[static_cast<std::size_t>(free)]) ++free;
      verseLines_.emplace(number, free);
      if (free <= LyricLineCount) taken[static_cast<std::size_t>(free)] = true;
    };
    for (const auto& [value, number] : numbered) give(number);
    for (const std::string& number : named) give(number);
  }

  // A lyric named for the section that starts on its note ("SAZ",
  // "TESLİM"): a section mark before it. The corpus's names of a section's
  // kind alone are no mark.
  // first: the note's first lyric, the others its siblings.
  // A lyric's name in capitals is a section's ("SAZ", "1. HANE"), save the
  // corpus's generic VOCAL_SECTION and INSTRUMENTAL_SECTION.
  static bool NamesASection(std::u16string_view name) {
    return name != u"VOCAL_SECTION" && name != u"INSTRUMENTAL_SECTION" && HasLetter(name) &&
           std::none_of(name.begin(), name.end(), LowerCase);
  }

  void SectionName(pugi::xml_node first, Measure& m) {
    for (pugi::xml_node lyric = first; lyric; lyric = lyric.next_sibling("lyric")) {
      const std::u16string name = Utf8ToU16(lyric.attribute("name").as_string());
      if (!NamesASection(name)) continue;
      AddItem(m, Kind::BracketOpen).text = music::MarkSign + TitleCase(Trimmed(name));
      AddItem(m, Kind::BracketClose);
      return;
    }
  }

  void Lyric(pugi::xml_node first, SourceNote& n, const std::string& measure) {
    for (pugi::xml_node lyric = first; lyric; lyric = lyric.next_sibling("lyric")) {
      const auto line = verseLines_.find(VerseNumber(lyric));
      if (line == verseLines_.end() || line->second > LyricLineCount) {
        report_.Add("Yalnız ilk altı kıta alındı; öteki kıtaların heceleri alınmadı", measure);
        continue;
      }
      SourceLyric& l = n.Lyric(line->second);
      pugi::xml_node extend = lyric.child("extend");
      const std::string_view extendType = extend.attribute("type").as_string();
      pugi::xml_node text = lyric.child("text");
      std::u16string words = text ? TextOf(text) : std::u16string();
      // A text without a letter (".") holds the note's place, and a section's
      // name written again as the text is its label: no syllable.
      if (text && !HasLetter(words)) continue;
      const std::u16string name = Utf8ToU16(lyric.attribute("name").as_string());
      if (text && NamesASection(name) && Trimmed(words) == Trimmed(name)) continue;
      if (text) {
        l.kind = SourceLyric::Kind::Syllable;
        l.text = std::move(words);
        if (text.next_sibling("text")) report_.Add("Bir notadaki ikinci hece (elision) alınmadı", measure);
        l.syllabic = SyllabicOf(lyric.child("syllabic").text().as_string());
        l.extendStart = extend && extendType != "stop";
      } else if (extend) {
        l.kind = SourceLyric::Kind::Held;
        l.extendStop = extendType == "stop";
      }
    }
  }

  void Direction(pugi::xml_node direction, Measure& m) {
    if (!FirstVoice(direction.child("staff"), direction.child("voice"), false, m.number)) return;
    std::u16string words;
    std::u16string rehearsal;  // a section's name
    bool bracketStart = false;
    bool bracketStop = false;
    for (pugi::xml_node type : direction.children("direction-type")) {
      for (pugi::xml_node mark : type.children()) {
        if (Is(mark, "words")) {
          words += TextOf(mark);
        } else if (Is(mark, "bracket")) {
          const std::string_view t = mark.attribute("type").as_string();
          bracketStart = bracketStart || t == "start";
          bracketStop = bracketStop || t == "stop";
        } else if (Is(mark, "segno")) {
          AddItem(m, Kind::Sign).sign = 1;
        } else if (Is(mark, "coda")) {
          AddItem(m, Kind::Sign).sign = 2;
        } else if (Is(mark, "metronome")) {
          Metronome(mark, m);
        } else if (Is(mark, "rehearsal")) {
          rehearsal += TextOf(mark);
        } else {
          report_.Add("Ulvo'nun tutamadığı işaretler alınmadı (" + std::string(mark.name()) + ")", m.number);
        }
      }
    }
    if (pugi::xml_node sound = direction.child("sound")) Tempo(sound.attribute("tempo"), m);
    if (words.rfind(u"Makam:", 0) == 0 && !bracketStart && !bracketStop) {
      PieceWords(words);
      return;
    }
    if (words.rfind(UsulWord, 0) == 0 && !bracketStart && !bracketStop) {
      // A change of usul: the usul's name on the mark of the change.
      words = Trimmed(words.substr(UsulWord.size()));
      if (!MarkIsLast(m)) MeterMark(m);
    }
    if (!rehearsal.empty()) {
      AddItem(m, Kind::BracketOpen).text = music::MarkSign + rehearsal;
      AddItem(m, Kind::BracketClose);
    }
    if (!bracketStart && !bracketStop && !words.empty() && MarkIsLast(m)) {
      // The usul's name written with a change of time.
      music::ScoreMark mark = music::ParseMark(m.items[static_cast<std::size_t>(m.mark)].text);
      mark.usul = words;
      m.items[static_cast<std::size_t>(m.mark)].text = music::MeterMarkText(mark.time, mark.usul, mark.tempo);
      return;
    }
    if (bracketStop) AddItem(m, Kind::BracketClose);
    if (!bracketStart && words == Utf8ToU16(ThirdSignWords)) {
      AddItem(m, Kind::Sign).sign = 3;
    } else if (bracketStart || !words.empty()) {
      AddItem(m, Kind::BracketOpen).text = words;
      // Words alone stand over the staff without a bracket to hold.
      if (!bracketStart) AddItem(m, Kind::BracketClose);
    }
  }

  static constexpr std::u16string_view UsulWord = u"Usul:";

  static std::u16string Trimmed(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u',')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u',')) text.remove_suffix(1);
    return std::u16string(text);
  }

  // The words over a piece's first notes that name it: "Makam: Acem, Form:
  // Selam, Usul: Devr-i Kebîr (28/8)", each into its field of the block
  // unless the file's own fields gave it.
  void PieceWords(std::u16string_view words) {
    const std::pair<std::u16string_view, std::u16string ExtensionBlock::*> fields[] = {
        {u"Makam:", &ExtensionBlock::Makam}, {u"Form:", &ExtensionBlock::Form}, {UsulWord, &ExtensionBlock::Usul}};
    for (const auto& [word, field] : fields) {
      const std::size_t at = words.find(word);
      if (at == std::u16string_view::npos) continue;
      std::size_t end = words.size();
      for (const auto& other : fields) {
        const std::size_t next = words.find(other.first, at + word.size());
        if (next != std::u16string_view::npos) end = std::min(end, next);
      }
      std::u16string& value = score_.block.*field;
      if (value.empty()) value = Trimmed(words.substr(at + word.size(), end - at - word.size()));
    }
  }

  void Metronome(pugi::xml_node metronome, Measure& m) {
    const int power = PowerOfType(metronome.child("beat-unit").text().as_string());
    const double perMinute = Decimal(metronome.child("per-minute").text());
    if (power < 0 || perMinute <= 0) return;
    const auto dots = std::distance(metronome.children("beat-unit-dot").begin(),
                                    metronome.children("beat-unit-dot").end());
    // Each dot adds half the value before it; past a few, nothing that counts.
    const double quarters = 4.0 / (1 << power) * (2.0 - std::ldexp(1.0, -static_cast<int>(std::min<long>(dots, 60))));
    SetTempo(perMinute * quarters, m);
  }

  void Tempo(pugi::xml_attribute tempo, Measure& m) {
    const double quarters = ParseDecimal(tempo.as_string()).value_or(0);
    if (tempo && quarters > 0) SetTempo(quarters, m);
  }

  // Quarters a minute: the first sets the piece's tempo, a later other one
  // is a meter mark with its tempo (reported when it cannot be written).
  void SetTempo(double quarters, Measure& m) {
    if (!tempo_) {
      tempo_ = nowTempo_ = quarters;
      return;
    }
    if (std::abs(*nowTempo_ - quarters) <= 1e-6) return;
    const TimeSignature time = now_.value_or(TimeSignature{});
    const long beats = std::lround(quarters * time.BeatUnit / 4.0);
    if (beats < music::MinMarkTempo || beats > music::MaxMarkTempo) {
      report_.Add("Parça ortasındaki tempo değişikliği alınmadı", m.number);
      return;
    }
    nowTempo_ = quarters;
    SourceItem& item = MeterMark(m);
    music::ScoreMark mark = music::ParseMark(item.text);
    item.text = music::MeterMarkText(mark.time, mark.usul, static_cast<int>(beats));
  }

  void Barline(pugi::xml_node barline, Measure& m) {
    const bool left = std::string_view(barline.attribute("location").as_string()) == "left";
    pugi::xml_node repeat = barline.child("repeat");
    const std::string_view direction = repeat.attribute("direction").as_string();
    if (barline.child("segno")) AddItem(m, Kind::Sign).sign = 1;
    if (barline.child("coda")) AddItem(m, Kind::Sign).sign = 2;
    pugi::xml_node ending = barline.child("ending");
    const std::string_view endingType = ending.attribute("type").as_string();
    if (left) {
      m.repeatStart = m.repeatStart || direction == "forward";
      if (ending && endingType == "start") {
        std::u16string text = TextOf(ending);
        if (text.empty()) text = Utf8ToU16(std::string(ending.attribute("number").as_string()) + ".");
        m.endingStart = text;
      }
      return;
    }
    if (ending && (endingType == "stop" || endingType == "discontinue")) m.endingStop = true;
    const std::string_view style = barline.child("bar-style").text().as_string();
    if (direction == "backward") m.right = music::BarKind::RepeatEnd;
    else if (style == "light-heavy" || style == "heavy") m.right = music::BarKind::Final;
    else if (style == "light-light" || style == "heavy-heavy" || style == "heavy-light") m.right = music::BarKind::Double;
    else if (!style.empty() && style != "none") m.right = music::BarKind::Single;
  }

  // The measures as one stream: the bar symbols between them from their bar lines.
  void Assemble() {
    std::size_t items = 0;
    for (const Measure& m : measures_) items += m.items.size() + 3;  // with its bar symbols
    score_.items.reserve(items);
    for (std::size_t k = 0; k < measures_.size(); ++k) {
      Measure& m = measures_[k];
      auto add = [&](Kind kind) -> SourceItem& {
        score_.items.emplace_back();
        score_.items.back().kind = kind;
        score_.items.back().measure = m.number;
        return score_.items.back();
      };
      if (m.repeatStart) add(Kind::Bar).bar = music::BarKind::RepeatStart;
      if (m.endingStart) add(Kind::BracketOpen).text = *m.endingStart;
      for (SourceItem& item : m.items) score_.items.push_back(std::move(item));
      const bool last = k + 1 == measures_.size();
      if (m.right) add(Kind::Bar).bar = *m.right;
      else if (!last && !measures_[k + 1].repeatStart) add(Kind::Bar).bar = music::BarKind::Single;
      if (m.endingStop) add(Kind::BracketClose);
    }
    if (tempo_) {
      score_.block.Tempo = StorableTempo(*tempo_ * time_.value_or(TimeSignature{}).BeatUnit / 4.0, report_);
    }
  }

  ImportReport& report_;
  SourceLimits limits_;
  SourceScore score_;
  std::vector<Measure> measures_;
  int divisions_ = 1;
  bool keyRead_ = false;
  std::optional<TimeSignature> time_;
  std::optional<double> tempo_;  // quarters a minute
  std::optional<TimeSignature> now_;  // the time in force
  std::optional<double> nowTempo_;    // the tempo in force
  std::string voice_;
  std::map<std::string, int> verseLines_;  // lyric number: line 1, 2, …
};

}  // namespace

MusicXmlReading ReadMusicXml(std::string_view bytes, ImportReport& report) { return Reader(report).Read(bytes); }

}  // namespace ulvo::interchange
