/*
 * Builds a MusicXML 4.0 partwise document with one part from a Document and returns it as UTF-8
 * text. The entry point at the end drops characters XML cannot hold, then hands the document to a
 * Writer, which fills a pugixml tree top down: header, then measures, then serialisation. Two
 * tables are derived from the same event list: stems, beams and tuplet ends indexed like the
 * events, and measures whose items point into that list, so a pointer's offset finds its marks.
 * Elements are appended in the order the calls run, and MusicXML fixes the order of children, so
 * moving a call can make the output invalid.
 */
#include "interchange/MusicXmlWriter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "interchange/AccidentalNames.h"
#include "interchange/DocumentMusic.h"
#include "interchange/ExportMeasures.h"
#include "interchange/MusicXmlNames.h"
#include "music/KeyEntries.h"
#include "music/Lyrics.h"
#include "music/Pitch.h"
#include "music/ScoreMarks.h"
#include "score/Utf.h"

namespace ulvo::interchange {

namespace {

using music::Event;
using music::EventKind;

// What a note carries beyond its own event: its stem, beams, tuplet and lyric.
struct NoteMarks {
  int stem = 0;  // +1 up, -1 down, 0 none
  // Index 0 holds beam number 1. The views point at string literals, so they stay valid after
  // MarksOf returns.
  std::vector<std::string_view> beams;  // per beam level, from 1
  // Set on the first and last event of a triplet group that has at least two members, so a start
  // has its stop.
  bool tupletStart = false;
  bool tupletStop = false;
  // The written accidental repeats the glyph the key or the bar gives
  // already: marked editorial, or MuseScore drops it as redundant.
  bool repeatsGlyph = false;
};

// Number of beams or flags for a duration digit. The digits do not run in order: 5 gives three and
// 6 gives four. Zero sends MarksOf down its path for notes without beams.
int BeamCount(char16_t digit) {
  switch (digit) {
    case u'8': return 1;
    case u'7': return 2;
    case u'5': return 3;
    case u'6': return 4;
    default: return 0;
  }
}

// The "(" ... "3" groups of the text as positions, bracket texts passed over.
std::vector<std::pair<int, int>> TripletSpans(std::u16string_view text) {
  std::vector<std::pair<int, int>> spans;
  // Positions count from 1, so 0 can mean that no group is open.
  int open = 0;
  const int n = static_cast<int>(text.size());
  for (int i = 1; i <= n; ++i) {
    const char16_t c = CharAt(text, i);
    // The inner loop stops on the end mark and the outer ++i steps past it. A bracket text without
    // an end mark runs i to n + 1, which ends the scan.
    if (c == BracketOpen) {
      while (i <= n && CharAt(text, i) != BracketTextEnd) ++i;
    } else if (c == GroupOpen) {
      // A second opening replaces the first, so groups do not nest and the span starts at the
      // latest opening.
      open = i;
    } else if (c == SlurClose) {
      // The group turned out to be a slur; forgetting it keeps a later triplet close from pairing
      // with it.
      open = 0;
    } else if (c == TripletClose && open > 0) {
      // Both ends are the positions of the signs themselves: an opening at 3 and a close at 9 give
      // (3, 9), and MarksOf looks strictly between them.
      spans.emplace_back(open, i);
      open = 0;
    }
  }
  return spans;
}

// Stems and beams as the page draws them, and the tuplet ends.
std::vector<NoteMarks> MarksOf(const music::Music& music, const Document& doc, const std::vector<int16_t>& stems) {
  const std::vector<Event>& events = music.events;
  std::vector<NoteMarks> marks(events.size());
  // A position outside the stem table reads as 0 instead of running off the vector.
  auto stemAt = [&](int i) -> int {
    return (i >= 0 && i < static_cast<int>(stems.size())) ? stems[static_cast<std::size_t>(i)] : 0;
  };
  for (std::size_t k = 0; k < events.size(); ++k) {
    const Event& e = events[k];
    if (e.kind != EventKind::Note || e.grace) continue;
    // Notes without beams take their direction from the slot after their first character, and
    // anything not positive there counts as down. Digit 1 keeps stem 0, so Note writes no stem
    // element for it.
    if (BeamCount(e.digit) == 0) {
      if (e.digit != u'1') marks[k].stem = stemAt(e.first + 1) > 0 ? 1 : -1;
      continue;
    }
    // For beamed digits the slot of the first character holds both facts: the sign is the
    // direction and the magnitude the group size, so 3 means three notes with stems up.
    const int s = stemAt(e.first);
    if (s == 0) continue;  // a member of a group met before
    // A lone flagged note (1) or a beam group of |s| notes from here.
    std::vector<std::size_t> group;
    // Rests, bars and grace notes between the members are passed over without being counted. The
    // end of the events also stops the search, so the group can be smaller than |s|.
    for (std::size_t m = k; m < events.size() && static_cast<int>(group.size()) < std::abs(s); ++m)
      if (events[m].kind == EventKind::Note && !events[m].grace) group.push_back(m);
    for (std::size_t g = 0; g < group.size(); ++g) {
      NoteMarks& mark = marks[group[g]];
      mark.stem = s > 0 ? 1 : -1;
      // A lone note gets its stem but no beam element; its flag follows from the note type.
      if (group.size() < 2) continue;
      const int count = BeamCount(events[group[g]].digit);
      // Each level is decided by whether the neighbours in the group reach it too. For digits 8
      // then 7, level 1 gives begin and end; level 2 exists on the second note alone, which has a
      // member before it, so it becomes a backward hook.
      for (int level = 1; level <= count; ++level) {
        const bool before = g > 0 && BeamCount(events[group[g - 1]].digit) >= level;
        const bool after = g + 1 < group.size() && BeamCount(events[group[g + 1]].digit) >= level;
        mark.beams.push_back(before && after ? "continue"
                             : before        ? "end"
                             : after         ? "begin"
                             : g == 0        ? "forward hook"
                                             : "backward hook");
      }
    }
  }
  // Indexed by note name, so a key glyph holds for that name in whatever octave; 0 means the key
  // leaves the name alone.
  std::array<char16_t, 7> keyGlyphs{};
  for (const music::KeyEntry& k : music::KeyEntries(doc.KeySignature))
    keyGlyphs[static_cast<std::size_t>(music::NoteNameOf(k.letter))] = k.glyph;
  // Indexed by the letter's position in PitchLetters, so an accidental in the bar affects its own
  // octave and not the same name elsewhere.
  std::array<char16_t, 24> barGlyphs{};
  // Treats the '=' glyph and no glyph as equal, so '=' on a letter with nothing in force counts as
  // a repeat.
  auto plain = [](char16_t g) { return g == u'=' ? char16_t{0} : g; };
  for (std::size_t k = 0; k < events.size(); ++k) {
    const Event& e = events[k];
    // A bar cancels the accidentals written before it, leaving the key glyphs in force.
    if (e.kind == EventKind::Bar) barGlyphs.fill(0);
    if (e.kind != EventKind::Note || e.written == 0) continue;
    const auto position = static_cast<std::size_t>(PositionIn(e.letter, PitchLetters));
    const char16_t bar = barGlyphs[position];
    // The bar overrides the key. With '#' in the key, a first '=' is compared with '#' and is no
    // repeat; it is then stored as a nonzero glyph, so a second '=' in the same bar is one.
    const char16_t inForce = bar != 0 ? bar : keyGlyphs[static_cast<std::size_t>(music::NoteNameOf(e.letter))];
    marks[k].repeatsGlyph = plain(inForce) == plain(e.written);
    // Stored after the comparison, or each written accidental would match itself. Grace notes take
    // part here, although the stem pass skips them.
    barGlyphs[position] = e.written;
  }
  for (const auto& [open, close] : TripletSpans(doc.ScoreText)) {
    std::vector<std::size_t> inside;
    for (std::size_t k = 0; k < events.size(); ++k)
      if (events[k].triplet && events[k].first > open && events[k].last < close) inside.push_back(k);
    // With fewer than two members there is nothing to span, so no tuplet ends are set. Note still
    // writes the 3:2 time modification, which depends on the event's own flag.
    if (inside.size() < 2) continue;
    marks[inside.front()].tupletStart = true;
    marks[inside.back()].tupletStop = true;
  }
  return marks;
}

// Serves one export: it keeps references to the document and options, which must outlive it, and
// owns the derived music.
class Writer {
 public:
  Writer(const Document& doc, StemsOf stemsOf, const MusicXmlOptions& options)
      : doc_(doc), stemsOf_(stemsOf), options_(options), tuning_(TuningOf(doc.Extension)), music_(MusicOf(doc)) {}

  std::string Text() {
    pugi::xml_document xml;
    // pugixml adds a default declaration on saving when the tree has none; supplying one puts the
    // encoding and standalone attributes under this code's control.
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "no";
    xml.append_child(pugi::node_doctype)
        .set_value("score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
                   "\"http://www.musicxml.org/dtds/partwise.dtd\"");
    pugi::xml_node score = xml.append_child("score-partwise");
    score.append_attribute("version") = "4.0";
    // The header carries the part-list, which must precede the part, and both use the id P1 to
    // refer to each other.
    Header(score);
    pugi::xml_node part = score.append_child("part");
    part.append_attribute("id") = "P1";
    Measures(part);
    std::ostringstream out;
    xml.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
  }

 private:
  // Appends a child holding the text. pugixml escapes markup characters on saving, so callers pass
  // raw UTF-8.
  static void Text(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
  }
  static void Text(pugi::xml_node parent, const char* name, int value) { parent.append_child(name).text().set(value); }

  // Writes work, identification, credits and part-list in the order the format requires. Empty
  // document fields produce no element.
  void Header(pugi::xml_node score) {
    const ExtensionBlock& block = doc_.Extension;
    if (!block.Title.empty()) Text(score.append_child("work"), "work-title", U16ToUtf8(block.Title));
    pugi::xml_node identification = score.append_child("identification");
    if (!block.Composer.empty()) {
      pugi::xml_node creator = identification.append_child("creator");
      creator.append_attribute("type") = "composer";
      creator.text().set(U16ToUtf8(block.Composer).c_str());
    }
    Text(identification.append_child("encoding"), "software", "Ulvo");
    // What MusicXML has no place for, kept so that an import gets it back.
    std::vector<std::pair<std::string_view, std::string>> fields;
    if (!block.Makam.empty()) fields.emplace_back(MakamField, U16ToUtf8(block.Makam));
    if (!block.Usul.empty()) fields.emplace_back(UsulField, U16ToUtf8(block.Usul));
    if (!block.Form.empty()) fields.emplace_back(FormField, U16ToUtf8(block.Form));
    if (block.Ahenk != 0) fields.emplace_back(AhenkField, std::to_string(block.Ahenk));
    // The container is created once there is something to hold, so an export without these fields
    // has no empty miscellaneous element.
    if (!fields.empty()) {
      pugi::xml_node misc = identification.append_child("miscellaneous");
      for (const auto& [name, value] : fields) {
        pugi::xml_node field = misc.append_child("miscellaneous-field");
        field.append_attribute("name") = std::string(name).c_str();
        field.text().set(value.c_str());
      }
    }
    // The title and composer appear a second time as credits: the elements above are metadata,
    // while credits are text placed on the page.
    Credit(score, "title", block.Title, "center", 20);
    std::u16string line;
    // Joins the filled fields into one subtitle. With the second empty, the line reads "Makam: X,
    // Form: Y", since the comma is added when something already stands in the line.
    for (const auto& [label, value] : {std::pair<std::u16string_view, const std::u16string*>{u"Makam: ", &block.Makam},
                                       {u"Usul: ", &block.Usul},
                                       {u"Form: ", &block.Form}}) {
      if (value->empty()) continue;
      if (!line.empty()) line += u", ";
      line += std::u16string(label) + *value;
    }
    Credit(score, "subtitle", line, "center", 12);
    Credit(score, "composer", block.Composer, "right", 12);
    pugi::xml_node scorePart = score.append_child("part-list").append_child("score-part");
    scorePart.append_attribute("id") = "P1";
    pugi::xml_node partName = scorePart.append_child("part-name");
    // The part-name element is required, but this keeps the name from being printed beside the
    // staff.
    partName.append_attribute("print-object") = "no";
    partName.text().set("Ezgi");
  }

  static void Credit(pugi::xml_node score, const char* type, const std::u16string& text, const char* justify,
                     int size) {
    // An empty text writes no credit, which also covers a subtitle with none of its three fields
    // filled.
    if (text.empty()) return;
    pugi::xml_node credit = score.append_child("credit");
    credit.append_attribute("page") = 1;
    Text(credit, "credit-type", type);
    pugi::xml_node words = credit.append_child("credit-words");
    words.append_attribute("justify") = justify;
    words.append_attribute("valign") = "top";
    words.append_attribute("font-size") = size;
    words.text().set(U16ToUtf8(text).c_str());
  }

  // Writes the measures in order, each as left barline, initial attributes, contents and right
  // barline. The mark table, the lyric slots and the measures are computed once before the loop.
  void Measures(pugi::xml_node part) {
    const std::vector<NoteMarks> marks = MarksOf(music_, doc_, stemsOf_(doc_));
    const std::vector<std::vector<music::LyricSlot>> lyrics = music::SplitLyricLines(doc_.Extension);
    const std::vector<ExportMeasure> measures = ExportMeasures(music_);
    for (std::size_t m = 0; m < measures.size(); ++m) {
      const ExportMeasure& measure = measures[m];
      pugi::xml_node node = part.append_child("measure");
      node.append_attribute("number") = static_cast<int>(m + 1);
      if (measure.repeatStart || measure.endingStart) {
        // A repeat start gives the heavy-light style; an ending that starts without a repeat gets
        // a barline element with no style, there to carry the ending.
        pugi::xml_node bar = Barline(node, "left", measure.repeatStart ? "heavy-light" : nullptr);
        if (measure.endingStart) {
          pugi::xml_node ending = bar.append_child("ending");
          ending.append_attribute("number") = measure.endingStart->number;
          ending.append_attribute("type") = "start";
          ending.text().set(U16ToUtf8(measure.endingStart->bracket->text).c_str());
        }
        if (measure.repeatStart) bar.append_child("repeat").append_attribute("direction") = "forward";
      }
      // Divisions, key, clef and opening tempo stand once, in the first measure. Later changes of
      // time or tempo come through Mark.
      if (m == 0) {
        Attributes(node);
        TempoMark(node);
      }
      for (const Event* e : measure.items) {
        // The items point into music_.events, so the difference from its start is the event's
        // index and selects its marks. This breaks if the items ever point to copies or the vector
        // reallocates.
        const std::size_t k = static_cast<std::size_t>(e - music_.events.data());
        switch (e->kind) {
          case EventKind::Note:
          case EventKind::Rest:
            Note(node, *e, marks[k], lyrics);
            break;
          case EventKind::Sign:
            Sign(node, e->sign);
            break;
          case EventKind::BracketOpen:
            BracketDirection(node, &e->text, "start");
            break;
          case EventKind::BracketClose:
            BracketDirection(node, nullptr, "stop");
            break;
          case EventKind::Mark:
            Mark(node, music::ParseMark(e->text));
            break;
          // Nothing to write here: barlines come from the measure's own fields before and after
          // this loop.
          case EventKind::Bar:
            break;
        }
      }
      RightBarline(node, measure);
    }
  }

  static pugi::xml_node Barline(pugi::xml_node measure, const char* location, const char* style) {
    pugi::xml_node bar = measure.append_child("barline");
    bar.append_attribute("location") = location;
    // bar-style must come before ending and repeat, which callers append to the returned node.
    if (style != nullptr) Text(bar, "bar-style", style);
    return bar;
  }

  static void RightBarline(pugi::xml_node measure, const ExportMeasure& m) {
    // An ordinary right barline is implied by the end of the measure, so no element is needed.
    if (!m.right && m.endingStop == 0) return;
    const char* style = "regular";
    if (m.right) {
      // A repeat end and a final bar look alike; what tells them apart is the backward repeat
      // added at the end.
      switch (*m.right) {
        case music::BarKind::Double: style = "light-light"; break;
        case music::BarKind::RepeatEnd:
        case music::BarKind::Final: style = "light-heavy"; break;
        default: break;
      }
    }
    // A measure that merely closes an ending passes no style, so the ending stop does not change
    // how the bar looks.
    pugi::xml_node bar = Barline(measure, "right", m.right ? style : nullptr);
    if (m.endingStop != 0) {
      pugi::xml_node ending = bar.append_child("ending");
      ending.append_attribute("number") = m.endingStop;
      ending.append_attribute("type") = "stop";
    }
    if (m.right == music::BarKind::RepeatEnd) bar.append_child("repeat").append_attribute("direction") = "backward";
  }

  void Attributes(pugi::xml_node measure) {
    pugi::xml_node attributes = measure.append_child("attributes");
    // Declares a quarter as TicksPerQuarter divisions, which lets Note write event durations in
    // ticks without scaling.
    Text(attributes, "divisions", music::TicksPerQuarter);
    pugi::xml_node key = attributes.append_child("key");
    const std::vector<music::KeyEntry> entries = music::KeyEntries(doc_.KeySignature);
    // No entries means the plain key, written as zero fifths. Otherwise the key is written in
    // MusicXML's non-traditional form, a step, alter and accidental for each entry.
    if (entries.empty()) Text(key, "fifths", 0);
    for (const music::KeyEntry& k : entries) {
      const int name = music::NoteNameOf(k.letter);
      double alter = AlterOfKomas(music::GlyphValue(tuning_, k.glyph, name));
      // Rounds to the nearest half semitone unless exact alters are asked for: 0.7 doubles to 1.4,
      // rounds to 1 and becomes 0.5. The accidental written below still names the exact glyph.
      if (!options_.exactAlters) alter = std::round(alter * 2) / 2;
      Text(key, "key-step", std::string(1, Steps[static_cast<std::size_t>(name)]));
      Text(key, "key-alter", FormatAlter(alter));
      Accidental(key, "key-accidental", k.glyph);
    }
    // A second loop, since key-octave elements must follow all the steps. Their number attribute
    // ties them back to the entry by its place, counted from 1.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      pugi::xml_node octave = key.append_child("key-octave");
      octave.append_attribute("number") = static_cast<int>(i + 1);
      octave.text().set(music::OctaveOf(entries[i].letter));
    }
    const TimeSignature& time = doc_.TimeSignature;
    // Without a usable beat count and unit the time element is left out.
    if (time.Beats > 0 && time.BeatUnit > 0) {
      pugi::xml_node t = attributes.append_child("time");
      Text(t, "beats", time.Beats);
      Text(t, "beat-type", time.BeatUnit);
    }
    pugi::xml_node clef = attributes.append_child("clef");
    Text(clef, "sign", "G");
    Text(clef, "line", 2);
  }

  // Writes the opening tempo twice: a metronome mark for the reader and a sound element for
  // playback.
  void TempoMark(pugi::xml_node measure) {
    const music::Tempo tempo = TempoOf(doc_);
    pugi::xml_node direction = measure.append_child("direction");
    direction.append_attribute("placement") = "above";
    pugi::xml_node metronome = direction.append_child("direction-type").append_child("metronome");
    const std::string_view unit = TypeOfBeatUnit(tempo.beatUnit);
    Text(metronome, "beat-unit", std::string(unit.empty() ? "quarter" : unit));
    // A minute has 60 million microseconds, so 500000 per quarter gives 120. The sound tempo is in
    // quarters per minute whatever the printed beat unit.
    const double quarters = 60e6 / music::MicrosecondsPerQuarter(tempo);
    // When the beat unit has no MusicXML name, the mark falls back to a quarter and must show the
    // converted tempo, since the document's own number counts another unit.
    Text(metronome, "per-minute", unit.empty() ? FormatAlter(quarters) : std::to_string(tempo.beatsPerMinute));
    direction.append_child("sound").append_attribute("tempo") = FormatAlter(quarters).c_str();
  }

  static pugi::xml_node Accidental(pugi::xml_node parent, const char* element, char16_t glyph) {
    const AccidentalName* names = NamesOf(glyph);
    // An unknown glyph returns an empty node. pugixml ignores appends to such a node, so Note can
    // add attributes to the result without testing it.
    if (names == nullptr) return {};
    pugi::xml_node a = parent.append_child(element);
    a.append_attribute("smufl") = std::string(names->smufl).c_str();
    a.text().set(std::string(names->musicXml).c_str());
    return a;
  }

  // Writes one note or rest; the children follow the sequence MusicXML prescribes from grace
  // through lyric.
  void Note(pugi::xml_node measure, const Event& e, const NoteMarks& mark,
            const std::vector<std::vector<music::LyricSlot>>& lyrics) {
    pugi::xml_node note = measure.append_child("note");
    const bool rest = e.kind == EventKind::Rest;
    // "6?" is a rest the page leaves empty.
    if (rest && e.digit == u'6') note.append_attribute("print-object") = "no";
    if (e.grace) note.append_child("grace").append_attribute("slash") = "yes";
    if (rest) {
      note.append_child("rest");
    } else {
      pugi::xml_node pitch = note.append_child("pitch");
      const int name = music::NoteNameOf(e.letter);
      Text(pitch, "step", std::string(1, Steps[static_cast<std::size_t>(name)]));
      // The alter is the distance of the sounding pitch from the natural letter. It does not
      // depend on e.written, so a note with no printed accidental can carry one.
      const int komas = e.koma - music::NaturalPitch(e.letter);
      if (komas != 0) {
        double alter = AlterOfKomas(komas);
        // Unless exact alters are asked for, these two glyphs become a full semitone, with the
        // sign of their koma distance. Other glyphs keep the computed value.
        if (!options_.exactAlters && (e.glyph == u'#' || e.glyph == u'B')) alter = komas > 0 ? 1 : -1;
        Text(pitch, "alter", FormatAlter(alter));
      }
      Text(pitch, "octave", music::OctaveOf(e.letter));
    }
    // Grace notes take no time in MusicXML and must not have a duration; their type below is fixed
    // to an eighth.
    if (!e.grace) Text(note, "duration", e.duration);
    // These ties are for playback; Notations writes the drawn ones. A note in the middle of a
    // chain has both, stop first.
    if (e.tieStop) note.append_child("tie").append_attribute("type") = "stop";
    if (e.tieStart) note.append_child("tie").append_attribute("type") = "start";
    Text(note, "voice", 1);
    Text(note, "type", std::string(e.grace ? "eighth" : TypeOfDigit(e.digit)));
    for (int d = 0; d < e.dots; ++d) note.append_child("dot");
    if (e.written != 0) {
      pugi::xml_node accidental = Accidental(note, "accidental", e.written);
      if (mark.repeatsGlyph) {
        accidental.append_attribute("editorial") = "yes";
        accidental.append_attribute("parentheses") = "no";
      }
    }
    // Three notes in the time of two, on every triplet note; the tuplet ends in Notations concern
    // the drawn group.
    if (e.triplet) {
      pugi::xml_node modification = note.append_child("time-modification");
      Text(modification, "actual-notes", 3);
      Text(modification, "normal-notes", 2);
    }
    if (mark.stem != 0) Text(note, "stem", mark.stem > 0 ? "up" : "down");
    for (std::size_t level = 0; level < mark.beams.size(); ++level) {
      pugi::xml_node beam = note.append_child("beam");
      beam.append_attribute("number") = static_cast<int>(level + 1);
      beam.text().set(std::string(mark.beams[level]).c_str());
    }
    Notations(note, e, mark);
    // Lines can differ in length, so each is tested on its own: a note past the end of one line
    // can still have a syllable in another. A negative index means the note carries none.
    for (std::size_t line = 0; line < lyrics.size(); ++line)
      if (e.syllable >= 0 && e.syllable < static_cast<int>(lyrics[line].size()))
        Lyric(note, lyrics[line], static_cast<std::size_t>(e.syllable), static_cast<int>(line + 1));
  }

  static void Notations(pugi::xml_node note, const Event& e, const NoteMarks& mark) {
    pugi::xml_node notations;
    auto add = [&](const char* name) {
      // The container is made on the first use, so a note without notations has no empty element.
      if (!notations) notations = note.append_child("notations");
      return notations.append_child(name);
    };
    if (e.tieStop) add("tied").append_attribute("type") = "stop";
    if (e.tieStart) add("tied").append_attribute("type") = "start";
    // A legato group of one note is both first and last and gets neither end, since a slur needs
    // two notes. Inner notes get nothing.
    const bool slurStart = e.legato && e.groupFirst && !e.groupLast;
    const bool slurStop = e.legato && e.groupLast && !e.groupFirst;
    if (slurStart || slurStop) {
      pugi::xml_node slur = add("slur");
      slur.append_attribute("type") = slurStart ? "start" : "stop";
      slur.append_attribute("number") = 1;
    }
    if (mark.tupletStart) add("tuplet").append_attribute("type") = "start";
    if (mark.tupletStop) add("tuplet").append_attribute("type") = "stop";
  }

  // Slot k of one line of lyrics, written as the line's numbered lyric.
  static void Lyric(pugi::xml_node note, const std::vector<music::LyricSlot>& lyrics, std::size_t k, int number) {
    const music::LyricSlot& slot = lyrics[k];
    if (slot.kind == music::LyricSlot::Kind::Skipped) return;
    pugi::xml_node lyric = note.append_child("lyric");
    lyric.append_attribute("number") = number;
    if (slot.kind == music::LyricSlot::Kind::Held) {
      // A held run closes on its last slot. A syllable with extend set followed by two held slots
      // writes start, continue, stop.
      const bool last = k + 1 >= lyrics.size() || lyrics[k + 1].kind != music::LyricSlot::Kind::Held;
      lyric.append_child("extend").append_attribute("type") = last ? "stop" : "continue";
      return;
    }
    Text(lyric, "syllabic", std::string(SyllabicName(slot.syllabic)));
    Text(lyric, "text", U16ToUtf8(slot.text));
    if (slot.extend) lyric.append_child("extend").append_attribute("type") = "start";
  }

  static void Sign(pugi::xml_node measure, int sign) {
    pugi::xml_node direction = measure.append_child("direction");
    direction.append_attribute("placement") = "above";
    pugi::xml_node type = direction.append_child("direction-type");
    // 1 is a segno and 2 a coda; any other value is written as words.
    if (sign == 1) type.append_child("segno");
    else if (sign == 2) type.append_child("coda");
    else Text(type, "words", std::string(ThirdSignWords));
  }

  // A change of time signature: <time> where it stands, the usul's name and
  // the tempo in one direction after it. A section: its rehearsal mark.
  // Other marks: their words.
  static void Mark(pugi::xml_node measure, const music::ScoreMark& mark) {
    if (mark.kind == music::MarkKind::Section) {
      pugi::xml_node direction = measure.append_child("direction");
      direction.append_attribute("placement") = "above";
      Text(direction.append_child("direction-type"), "rehearsal", U16ToUtf8(mark.text));
      return;
    }
    if (mark.kind != music::MarkKind::Meter) {
      pugi::xml_node direction = measure.append_child("direction");
      direction.append_attribute("placement") = "above";
      Text(direction.append_child("direction-type"), "words", U16ToUtf8(mark.text));
      return;
    }
    // The new time gets an attributes element of its own, placed among the notes at the point
    // where the mark stands.
    pugi::xml_node t = measure.append_child("attributes").append_child("time");
    Text(t, "beats", mark.time.Beats);
    Text(t, "beat-type", mark.time.BeatUnit);
    if (mark.usul.empty() && mark.tempo == 0) return;
    pugi::xml_node direction = measure.append_child("direction");
    direction.append_attribute("placement") = "above";
    if (!mark.usul.empty()) Text(direction.append_child("direction-type"), "words", U16ToUtf8(mark.usul));
    if (mark.tempo > 0) {
      // The same conversion as in TempoMark, with the mark's own tempo and beat unit.
      const double quarters = 60e6 / music::MicrosecondsPerQuarter({mark.tempo, mark.time.BeatUnit});
      pugi::xml_node metronome = direction.append_child("direction-type").append_child("metronome");
      const std::string_view unit = TypeOfBeatUnit(mark.time.BeatUnit);
      Text(metronome, "beat-unit", std::string(unit.empty() ? "quarter" : unit));
      Text(metronome, "per-minute", unit.empty() ? FormatAlter(quarters) : std::to_string(mark.tempo));
      direction.append_child("sound").append_attribute("tempo") = FormatAlter(quarters).c_str();
    }
  }

  static void BracketDirection(pugi::xml_node measure, const std::u16string* text, const char* type) {
    pugi::xml_node direction = measure.append_child("direction");
    direction.append_attribute("placement") = "above";
    // The stop end passes no text, and an empty text is skipped. The words get a direction-type of
    // their own because one may not mix words with a bracket.
    if (text != nullptr && !text->empty()) Text(direction.append_child("direction-type"), "words", U16ToUtf8(*text));
    pugi::xml_node bracket = direction.append_child("direction-type").append_child("bracket");
    bracket.append_attribute("type") = type;
    // The same number on start and stop is what pairs the two ends.
    bracket.append_attribute("number") = 1;
    bracket.append_attribute("line-end") = "down";
  }

  const Document& doc_;
  StemsOf stemsOf_;
  const MusicXmlOptions& options_;
  music::Tuning tuning_;
  // Must stay unchanged while Measures runs: the measure items point into it and the marks are
  // indexed by it.
  music::Music music_;
};

}  // namespace

std::string MusicXmlText(const Document& doc, StemsOf stemsOf, const MusicXmlOptions& options,
                         std::vector<std::string>* report) {
  // XML 1.0 holds no control character but tab, line feed and return.
  const auto control = [](char16_t c) { return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF; };
  const auto holdsControl = [&](const std::u16string& text) { return std::any_of(text.begin(), text.end(), control); };
  const ExtensionBlock& block = doc.Extension;
  // One table of member pointers drives both the check and the removal, so a text field added here
  // is covered by both; the first part is its label in the report.
  const std::pair<const char*, std::u16string ExtensionBlock::*> texts[] = {
      {"Baslik", &ExtensionBlock::Title}, {"Besteci", &ExtensionBlock::Composer}, {"Makam", &ExtensionBlock::Makam},
      {"Usul", &ExtensionBlock::Usul},    {"Form", &ExtensionBlock::Form},        {"Gufte", &ExtensionBlock::Lyrics},
      {"Gufte2", &ExtensionBlock::Lyrics2}, {"Gufte3", &ExtensionBlock::Lyrics3}, {"Gufte4", &ExtensionBlock::Lyrics4},
      {"Gufte5", &ExtensionBlock::Lyrics5}, {"Gufte6", &ExtensionBlock::Lyrics6}};
  // With no control characters found, the document is written as it is, without a copy.
  if (std::none_of(std::begin(texts), std::end(texts), [&](const auto& t) { return holdsControl(block.*t.second); }))
    return Writer(doc, stemsOf, options).Text();
  // The removal works on a copy, so the caller's document keeps its characters.
  Document clean = doc;
  for (const auto& [name, field] : texts) {
    std::u16string& text = clean.Extension.*field;
    // erase_if returns how many characters went: a title of 'A', 0x01, 'B' becomes "AB" and
    // reports 1. A null report still removes them, without a message.
    const auto removed = static_cast<long>(std::erase_if(text, control));
    if (removed > 0 && report)
      report->push_back(std::string(name) + ": " + std::to_string(removed) +
                        " denetim karakteri MusicXML'de yer alamaz; yazılmadı");
  }
  return Writer(clean, stemsOf, options).Text();
}

}  // namespace ulvo::interchange
