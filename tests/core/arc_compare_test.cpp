// Temporary: the arc pass from the walk's marks against the old second walk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "arcs/ArcPass.h"
#include "document/FileFormat.h"
#include "score/Utf.h"
#include "walk/LayOut.h"
#include <map>
#include <algorithm>
#include "music/ReadMusic.h"
#include "music/Events.h"

namespace ulvo {
namespace {

// Compares each value exactly, with no tolerance, so the smallest shift of a coordinate counts as
// a difference. A field added to PaintItem or PaintAttributes has to be added here too, or the two
// passes could disagree in it unnoticed.
bool SameItem(const PaintItem& a, const PaintItem& b) {
  const PaintAttributes& x = a.attributes;
  const PaintAttributes& y = b.attributes;
  return a.kind == b.kind && a.hasColour == b.hasColour && a.system == b.system && a.colour == b.colour &&
         x.foreColor == y.foreColor && x.fillColor == y.fillColor && x.fontSize == y.fontSize &&
         x.currentX == y.currentX && x.currentY == y.currentY && x.fillStyle == y.fillStyle &&
         x.drawWidth == y.drawWidth && x.drawMode == y.drawMode && x.fontTransparent == y.fontTransparent &&
         a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.radius == b.radius && a.start == b.start &&
         a.end == b.end && a.aspect == b.aspect && a.page == b.page && a.text == b.text && a.measured == b.measured &&
         a.caretY == b.caretY;
}

std::string Describe(const PaintItem& a) {
  std::ostringstream o;
  o << "kind " << static_cast<int>(a.kind) << " sys " << a.system << " page " << a.page << " (" << a.x1 << "," << a.y1
    << ")-(" << a.x2 << "," << a.y2 << ") r " << a.radius << " text " << a.text;
  return o.str();
}

// Running totals shared by the tests of this file and not reset between them, so the numbers a
// test prints include those of the tests run before it in the same process.
int compared = 0;
int failures = 0;
int broken = 0;
int arcsSeen = 0;

// Lays the document out twice, once with each arc pass, and reports the first thing in which the
// results differ. UseOldArcPass is a global switch, so it is set before each layout, and it is
// left false afterwards.
void Compare(const Document& doc, const LayoutOptions& options, const std::string& what) {
  UseOldArcPass = true;
  const PageLayout before = LayOut(doc, options);
  UseOldArcPass = false;
  const PageLayout after = LayOut(doc, options);
  ++compared;
  // Neighbouring arcs with the same open and close are pieces of one arc. Each piece after the
  // first adds one: an arc in three pieces adds two.
  for (std::size_t k = 1; k < after.arcs.size(); ++k)
    if (after.arcs[k].open == after.arcs[k - 1].open && after.arcs[k].close == after.arcs[k - 1].close) ++broken;
  arcsSeen += static_cast<int>(after.arcs.size());
  std::string fault;
  // From here on the first difference found wins: each later check runs only while fault is empty.
  // When the counts differ the items themselves are not compared, since one extra item would shift
  // all those after it.
  if (before.items.size() != after.items.size()) fault = "item count " + std::to_string(before.items.size()) + " vs " + std::to_string(after.items.size());
  for (std::size_t k = 0; fault.empty() && k < std::min(before.items.size(), after.items.size()); ++k)
    if (!SameItem(before.items[k], after.items[k]))
      fault = "item " + std::to_string(k) + ": " + Describe(before.items[k]) + " vs " + Describe(after.items[k]);
  if (fault.empty() && before.texts != after.texts) fault = "texts";
  if (fault.empty() && before.messages != after.messages) fault = "messages";
  if (fault.empty() && (before.pen.PenX != after.pen.PenX || before.pen.PenY != after.pen.PenY || before.pen.Page != after.pen.Page))
    fault = "pen";
  if (fault.empty() && before.pages != after.pages) fault = "pages";
  if (fault.empty() && before.walk.Systems != after.walk.Systems) fault = "systems";
  if (fault.empty() && before.walk.PageFull != after.walk.PageFull) fault = "page full";
  if (fault.empty() && before.systems.size() != after.systems.size()) fault = "ink systems";
  // The sizes are known to be equal when this loop runs, as the check before it would have set
  // fault otherwise; that keeps the index within both lists.
  for (std::size_t k = 0; fault.empty() && k < before.systems.size(); ++k)
    if (before.systems[k].inkTop != after.systems[k].inkTop || before.systems[k].inkBottom != after.systems[k].inkBottom)
      fault = "ink";
  if (!fault.empty()) {
    ++failures;
    // The count goes up before this test, so the first 39 differences are written out with up to
    // 600 bytes of their text; later ones are only counted.
    if (failures < 40)
      ADD_FAILURE() << what << " measure " << doc.Extension.MeasureLayout << " limit " << doc.Extension.PageLimit
                    << " paper " << (options.Medium == Medium::Paper) << ": " << fault << "\n  " << U16ToUtf8(doc.ScoreText).substr(0, 600);
  }
}

// Compares one document in all eight mixes of measure layout, page limit and medium, which makes
// sixteen layouts. The document is taken by value, so the caller's own settings stay as they were.
void CompareAllWays(Document doc, const std::string& what) {
  for (bool measure : {false, true})
    for (bool limit : {true, false})
      for (Medium medium : {Medium::Screen, Medium::Paper}) {
        doc.Extension.MeasureLayout = measure;
        doc.Extension.PageLimit = limit;
        LayoutOptions options;
        options.Medium = medium;
        Compare(doc, options, what);
      }
}

// A document with nothing but text, the rest at its defaults. The line slots are worked out after
// the text is set; each test that edits ScoreText later calls UpdateLineSlots again before it lays
// the document out.
Document Plain(std::u16string text) {
  Document doc;
  doc.ScoreText = std::move(text);
  doc.UpdateLineSlots();
  return doc;
}

// Strings together random tokens of the score code. Even undamaged text may hold a lone opening or
// closing bracket, so arcs without a partner turn up in both kinds; damaged text adds stray signs,
// unclosed brackets and quotes.
std::u16string RandomText(std::mt19937& rng, int tokens, bool damaged) {
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::u16string letters = u"QXYZDRMFSLTdrmfsltuvwqx";
  const auto letter = [&] { return std::u16string(1, letters[static_cast<std::size_t>(pick(static_cast<int>(letters.size())))]); };
  std::u16string text;
  for (int k = 0; k < tokens; ++k) {
    // Undamaged text draws from 0 to 17 and so never reaches the last four cases. Damaged text
    // draws from 0 to 21, where 21 is the one number that falls to the default.
    switch (pick(damaged ? 22 : 18)) {
      case 0: text += u"8" + letter() + u"8" + letter(); break;
      case 1: text += u"(4" + letter() + u"4" + letter() + u")"; break;
      case 2: text += u"0" + letter(); break;
      case 3: text += u"4?"; break;
      case 4: text += u"/"; break;
      case 5: text += u"(8" + letter() + u"8" + letter() + u"8" + letter() + u"3"; break;
      case 6: text += u"8" + letter() + u"(8" + letter() + u"8" + letter() + u")"; break;
      case 7: text += u"("; break;
      case 8: text += u")"; break;
      case 9: text += u"[\"" + letter() + u"\"]"; break;
      case 10: text += u"[§" + std::u16string(pick(2) ? u"5/8" : u"12/8") + u"\"4" + letter() + u"]"; break;
      case 11: text += u"#4" + letter(); break;
      case 12: text += u"7" + letter() + u"7" + letter() + u"(7" + letter() + u"7" + letter() + u")"; break;
      case 13: text += u"2" + letter() + u"."; break;
      case 14: text += u"'"; break;
      case 15: text += u" "; break;
      case 16: text += u"[1.\"4" + letter() + u"4" + letter() + u"]"; break;
      case 17: text += u"\\"; break;
      case 18: text += u"8" + letter() + u"%8" + letter(); break;
      // Any character from 32 to 231, whether or not it means something in the score code.
      case 19: text += std::u16string(1, static_cast<char16_t>(pick(200) + 32)); break;
      case 20: text += u"["; break;
      default: text += u"\""; break;
    }
    // About one token in six is followed by an extra plain note, so that the token patterns do not
    // always stand directly side by side.
    if (pick(6) == 0) text += std::u16string(1, u"1248"[pick(4)]) + letter();
  }
  return text;
}

// A quieter check than Compare for use in a search: it reports nothing and looks only at the items
// and the pen. A difference in texts, messages, pages or systems alone does not count here.
bool Differs(const Document& doc, const LayoutOptions& options) {
  const int was = failures;
  const int shown = compared;
  failures = 100;  // quiet
  UseOldArcPass = true;
  const PageLayout before = LayOut(doc, options);
  UseOldArcPass = false;
  const PageLayout after = LayOut(doc, options);
  failures = was;
  compared = shown;
  if (before.items.size() != after.items.size()) return true;
  for (std::size_t k = 0; k < before.items.size(); ++k)
    if (!SameItem(before.items[k], after.items[k])) return true;
  return before.pen.PenX != after.pen.PenX || before.pen.PenY != after.pen.PenY || before.pen.Page != after.pen.Page;
}

// The shortest text found by dropping characters that still differs.
TEST(ArcCompare, Reduce) {
  // Runs only when ARC_TEXT holds a score text. The other variables count by being set, whatever
  // their value: ARC_MEASURE turns the measure layout on, ARC_GROW takes the page limit off and
  // ARC_PAPER lays out for paper.
  const char* env = std::getenv("ARC_TEXT");
  if (env == nullptr) GTEST_SKIP();
  Document doc = Plain(Utf8ToU16(env));
  doc.Extension.MeasureLayout = std::getenv("ARC_MEASURE") != nullptr;
  doc.Extension.PageLimit = std::getenv("ARC_GROW") == nullptr;
  LayoutOptions options;
  if (std::getenv("ARC_PAPER") != nullptr) options.Medium = Medium::Paper;
  // The search keeps only texts that still differ, so it needs one that differs to start from.
  ASSERT_TRUE(Differs(doc, options));
  // Passes repeat until one removes nothing, since a later cut can make an earlier one possible.
  // Each success shortens the text, so the loop ends, and then no single character can be dropped
  // without losing the difference.
  for (bool progress = true; progress;) {
    progress = false;
    for (std::size_t chunk : {64u, 16u, 4u, 1u})
      for (std::size_t k = 0; k + chunk <= doc.ScoreText.size();) {
        // After a successful cut k stays, because the following characters have moved up to it;
        // after a failed one it steps over the chunk. With 100 characters and a chunk of 64 that
        // fails at 0, k becomes 64 and the size 16 takes over.
        Document shorter = doc;
        shorter.ScoreText.erase(k, chunk);
        shorter.UpdateLineSlots();
        if (Differs(shorter, options)) {
          doc = shorter;
          progress = true;
        } else {
          k += chunk;
        }
      }
  }
  std::cout << "REDUCED: " << U16ToUtf8(doc.ScoreText) << std::endl;
  UseOldArcPass = true;
  const PageLayout before = LayOut(doc, options);
  UseOldArcPass = false;
  const PageLayout after = LayOut(doc, options);
  // Runs to the end of the longer list, with a dash standing for an item the other layout does not
  // have.
  for (std::size_t k = 0; k < std::max(before.items.size(), after.items.size()); ++k) {
    const std::string a = k < before.items.size() ? Describe(before.items[k]) : "-";
    const std::string b = k < after.items.size() ? Describe(after.items[k]) : "-";
    if (a != b) std::cout << k << ": " << a << "  |  " << b << std::endl;
  }
}

Document Measured(std::u16string text, TimeSignature time = {4, 4}, std::u16string usul = {}) {
  Document doc;
  doc.ScoreText = std::move(text);
  doc.TimeSignature = time;
  doc.Extension.Usul = std::move(usul);
  doc.Extension.MeasureLayout = true;
  doc.Extension.PageLimit = false;
  doc.UpdateLineSlots();
  return doc;
}

// Builds a score whose bars are filled exactly to their meter, unlike RandomText. The generator is
// seeded from the argument alone, so a seed named in a failure message gives the same score again.
Document RandomScore(unsigned seed) {
  std::mt19937 rng(seed);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const struct {
    TimeSignature time;
    const char16_t* usul;
  } meters[] = {{{9, 8}, u"Aksak"}, {{4, 4}, u"Sofyan"}, {{6, 8}, u"Yürüksemai"}, {{10, 8}, u"Aksaksemai"},
                {{3, 4}, u""},      {{2, 4}, u""},       {{28, 4}, u"Devrikebir"}};
  const auto& meter = meters[pick(7)];
  const std::u16string letters = u"RMFSLTdrmfs";
  const std::u16string accidentals = u"#b-+$B";
  // Values by ticks: plain and dotted.
  const std::map<int, std::u16string> written = {{1920, u"1"}, {960, u"2"},  {480, u"4"},  {240, u"8"},
                                                 {120, u"7"},  {2880, u"1."}, {1440, u"2."}, {720, u"4."},
                                                 {360, u"8."}, {180, u"7."}};
  // Ticks of one beat. With 480 to the quarter, as the table above has it, 9/8 gives 1920 / 8 =
  // 240 and 3/4 gives 1920 / 4 = 480.
  const int pulse = 4 * music::TicksPerQuarter / meter.time.BeatUnit;
  std::u16string text;
  // Appends one note or rest, with an accidental before about one in eight. The ticks must be a
  // key of written, as at throws otherwise; callers look the value up first or pass a whole beat.
  const auto note = [&](int ticks) {
    if (pick(8) == 0) text += accidentals[static_cast<std::size_t>(pick(6))];
    if (pick(12) == 0) text += u"0" + std::u16string(1, letters[static_cast<std::size_t>(pick(11))]);
    const std::u16string& value = written.at(ticks);
    // The pitch letter goes between the figure and the dot, so the value is taken apart: "4." with
    // the letter R becomes "4R.".
    text += value.front();
    text += pick(9) == 0 ? RestSign : letters[static_cast<std::size_t>(pick(11))];
    text += value.substr(1);
  };
  const int bars = 4 + pick(20);
  for (int b = 0; b < bars; ++b) {
    // left counts the beats still free in the bar. A span is at most left, so a note never crosses
    // the bar line, and each branch takes off just what it wrote.
    for (int left = meter.time.Beats; left > 0;) {
      // A note over whole pulses, or one pulse split.
      const int span = 1 + pick(std::min(left, 4));
      if (span > 1 && written.count(span * pulse)) {
        note(span * pulse);
        left -= span;
      } else if (pulse == 480 && pick(5) == 0) {
        // Three values of 240 ticks that count together as one beat of 480, which is why this is
        // offered only where the beat is a quarter.
        text += u"(8" + std::u16string(1, letters[static_cast<std::size_t>(pick(11))]) + u"8S8L3";
        left -= 1;
      } else {
        // In quarters of the pulse; a split with a value not written here
        // (a thirty-second) gives the whole pulse to one note.
        static const std::vector<std::vector<int>> splits = {{4}, {2, 2}, {1, 1, 2}, {1, 1, 1, 1}, {3, 1}, {2, 1, 1}};
        const std::vector<int>& split = splits[static_cast<std::size_t>(pick(static_cast<int>(splits.size())))];
        // For a beat of 480 the split 3, 1 gives 360 and 120, both written. For a beat of 240 it
        // gives 180 and 60, and 60 is not in the table, so the beat becomes a single note.
        const bool writable = std::all_of(split.begin(), split.end(), [&](int q) { return written.count(pulse * q / 4) > 0; });
        for (int q : writable ? split : std::vector<int>{4}) note(pulse * q / 4);
        left -= 1;
      }
      // Parts the groups within a bar; after the last one the bar sign does that.
      if (left > 0) text += BeamBreak;
    }
    text += b + 1 < bars ? u'/' : u'!';
  }
  return Measured(text, meter.time, meter.usul);
}

TEST(ArcCompare, MeasuredScores) {
  std::mt19937 rng(11);
  for (unsigned seed = 1; seed <= 400; ++seed) {
    Document doc = RandomScore(seed);
    CompareAllWays(doc, "measured " + std::to_string(seed));
    // Slurs anywhere, over line breaks.
    std::u16string& text = doc.ScoreText;
    // Three opening and three closing brackets go in one by one, each anywhere from the front to
    // the very end. A closing one may land before any opening one, or inside a token, so unmatched
    // arcs are tried as well.
    for (int k = 0; k < 6; ++k) {
      const std::size_t at = rng() % (text.size() + 1);
      text.insert(at, 1, k % 2 == 0 ? u'(' : u')');
    }
    doc.UpdateLineSlots();
    CompareAllWays(doc, "measured slurs " + std::to_string(seed));
  }
  std::cout << "layouts " << compared << " failures " << failures << " arcs " << arcsSeen << " broken " << broken << std::endl;
}

TEST(ArcCompare, SameCallsBothWays) {
  if (std::getenv("ARC_TEXT") != nullptr) GTEST_SKIP();
  // Score files.
  std::vector<std::string> files;
  // These folders must exist under the source directory: the iterator throws on a missing one.
  for (const char* dir : {"bench/scores", "tests", "data"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(ULVO_SOURCE_DIR) + "/" + dir))
      if (e.path().extension() == ".ulv") files.push_back(e.path().string());
  for (const std::string& f : files) {
    const ReadOutcome r = ReadDocumentFile(f);
    if (!r.ok) continue;
    Document doc;
    doc.KeySignature = r.file.KeySignature;
    doc.TimeSignature = r.file.TimeSignature;
    doc.ScoreText = r.file.ScoreText;
    doc.Extension = r.file.Extension;
    doc.UpdateLineSlots();
    CompareAllWays(doc, f);
    // A second round without words, since lyrics take part in the layout and could hide or cause a
    // difference.
    doc.Extension.Lyrics.clear();
    CompareAllWays(doc, f + " without lyrics");
  }
  std::cout << "files " << files.size() << " layouts " << compared << std::endl;
  // Texts of the tests.
  std::ifstream in("/tmp/h28/texts.txt");
  std::string line;
  int texts = 0;
  while (std::getline(in, line)) {
    CompareAllWays(Plain(Utf8ToU16(line)), "text");
    Document keyed = Plain(Utf8ToU16(line));
    // Last is the index of the last entry, so 3 goes with the four entries 0 to 3 filled in below.
    keyed.KeySignature.Last = 3;
    for (int e = 0; e < 4; ++e) {
      keyed.KeySignature.Accidental[static_cast<std::size_t>(e)] = static_cast<int16_t>(1 + e);
      keyed.KeySignature.Pitch[static_cast<std::size_t>(e)] = static_cast<int16_t>(5 + e);
    }
    keyed.UpdateLineSlots();
    CompareAllWays(keyed, "keyed text");
    // long: the text many times over.
    std::u16string many;
    // At most 30 copies, and no new one once 3000 characters are reached: a line of 200 gives 15
    // copies. The last copy is added whole, so the text may run past 3000.
    for (int k = 0; k < 30 && many.size() < 3000; ++k) many += Utf8ToU16(line);
    CompareAllWays(Plain(many), "long text");
    ++texts;
  }
  std::cout << "texts " << texts << " layouts " << compared << std::endl;
  // Random scores.
  std::mt19937 rng(7);
  // Every third text has 5 to 904 tokens, the others 5 to 124; odd numbers are damaged and every
  // fifth text has lyrics. The generator is shared with the loops further down, so a change in
  // what is drawn here changes their texts too.
  for (int n = 0; n < 600; ++n) {
    const int tokens = 5 + static_cast<int>(rng() % (n % 3 == 0 ? 900 : 120));
    Document doc = Plain(RandomText(rng, tokens, n % 2 == 1));
    if (n % 5 == 0) doc.Extension.Lyrics = u"la la- li lo lu- na ne ni no nu";
    CompareAllWays(doc, "random " + std::to_string(n));
  }
  std::cout << "random layouts " << compared << " failures " << failures << std::endl;
  // Fuzz seeds of the drawing: bytes as the fuzzer reads them.
  for (const auto& e : std::filesystem::directory_iterator(std::string(ULVO_SOURCE_DIR) + "/fuzz/corpus/draw_score")) {
    std::ifstream f(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < 4) continue;
    std::u16string text;
    // The first four bytes are left out of the text. The rest are read in pairs, low byte first,
    // so 0x41 0x00 becomes 'A'; an odd byte at the end gets a high byte of 0.
    for (std::size_t i = 4; i < bytes.size(); i += 2)
      text.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | (i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) << 8 : 0)));
    CompareAllWays(Plain(text), "fuzz seed");
  }
  // Characters of the code at random, any order, with key signatures.
  const std::u16string alphabet = u"QXYZDRMFSLTdrmfsltuvwqx12487560/!{}|#b-+$B*=()3[]\"@?.' %§\"\"";
  for (int n = 0; n < 2500; ++n) {
    std::u16string text;
    // 1 to 2500 characters for every fourth text, 1 to 200 for the others.
    const int length = 1 + static_cast<int>(rng() % (n % 4 == 0 ? 2500 : 200));
    for (int k = 0; k < length; ++k) text += alphabet[rng() % alphabet.size()];
    Document doc = Plain(text);
    const int entries = static_cast<int>(rng() % 8);
    // Zero to seven entries, so Last runs from -1, for no entries, to 6.
    doc.KeySignature.Last = static_cast<int16_t>(entries - 1);
    for (int e = 0; e < entries; ++e) {
      doc.KeySignature.Accidental[static_cast<std::size_t>(e)] = static_cast<int16_t>(1 + rng() % 8);
      doc.KeySignature.Pitch[static_cast<std::size_t>(e)] = static_cast<int16_t>(1 + rng() % 23);
    }
    doc.UpdateLineSlots();
    if (n % 7 == 0) doc.Extension.Lyrics = u"la la- li lo lu- na ne ni no nu ey gül";
    CompareAllWays(doc, "characters " + std::to_string(n));
  }
  // Goes on with the numbering of the first random loop, so each name in a failure message stands
  // for one text, and adds a 9/8 time signature to every third.
  for (int n = 600; n < 2600; ++n) {
    const int tokens = 5 + static_cast<int>(rng() % (n % 3 == 0 ? 900 : 120));
    Document doc = Plain(RandomText(rng, tokens, n % 2 == 1));
    if (n % 5 == 0) doc.Extension.Lyrics = u"la la- li lo lu- na ne ni no nu";
    if (n % 3 == 1) doc.TimeSignature = {9, 8};
    CompareAllWays(doc, "random " + std::to_string(n));
  }
  std::cout << "layouts " << compared << " failures " << failures << " arcs " << arcsSeen << " broken " << broken << std::endl;
}

}  // namespace
}  // namespace ulvo
