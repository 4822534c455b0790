// Pages with lyrics as data: every syllable, hyphen and extender line clear
// of all other ink, systems clear of each other, every page after the first
// numbered; on small scores of each shape that reaches low and on random
// ones. Scores without lyrics keep the fixed pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"
#include "score/Alphabets.h"
#include "walk/LayOut.h"

namespace ulvo::testing {
namespace {

constexpr float LyricSize = 8;

// Y grows downwards, so top is the smaller value. The comparisons are strict: boxes that only
// share an edge, such as 0..100 and 100..200, do not meet, and boxes on different pages never do.
struct Box {
  int page = 1;
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Meets(const Box& o) const {
    return page == o.page && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// Verses fill the lyric lines from number 1 on, in the order given. With pagesGrow the page limit
// is off, so a long score may run on to further pages.
Document Piece(std::u16string text, std::vector<std::u16string> verses, bool pagesGrow = true) {
  Document doc;
  doc.ScoreText = std::move(text);
  doc.CursorPos = 0;
  doc.UpdateLineSlots();
  doc.Extension.PageLimit = !pagesGrow;
  for (std::size_t k = 0; k < verses.size(); ++k) doc.Extension.LyricLine(static_cast<int>(k) + 1) = verses[k];
  return doc;
}

// Whether a drawn item is part of the lyrics: a syllable or hyphen of one of
// the verses, or a level line at the base line of such a text.
struct Split {
  // Both lists hold boxes in page coordinates. An item lands in exactly one of them, so testing
  // one list against the other never compares an item with itself.
  std::vector<Box> lyrics;
  std::vector<Box> ink;
};

// Works in two passes over the items. The first collects the base lines of all syllables and
// hyphens, and the second sorts the ink, so an extender line is recognised even if it was painted
// before the text it belongs to.
Split SplitInk(const PageLayout& page, const Document& doc) {
  std::vector<std::u16string> syllables{u"-"};
  for (int line = 1; line <= doc.Extension.LyricLinesUsed(); ++line) {
    std::u16string word;
    // The added blank closes the last word. The verse "i-ki_ üç" yields "i", "ki" and "üç"; the
    // empty pieces between neighbouring separators are dropped.
    for (char16_t c : doc.Extension.LyricLine(line) + u" ") {
      if (c == u' ' || c == u'-' || c == u'_' || c == u'*') {
        if (!word.empty()) syllables.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
  }
  const float ascent = font::Ascent(LyricSize);
  const float height = ascent + font::Descent(LyricSize);
  Split split;
  std::vector<std::pair<int, float>> baseLines;  // of the lyric texts
  for (const PaintItem& item : page.items) {
    // Size and wording must both match. A bracket text or page number that happens to read like a
    // syllable still counts as other ink as long as its size differs.
    if (item.kind != PaintItem::Kind::Text || item.attributes.fontSize != LyricSize) continue;
    const std::u16string& text = page.texts[static_cast<std::size_t>(item.text)];
    if (std::find(syllables.begin(), syllables.end(), text) == syllables.end()) continue;
    // A text is placed by its top edge, so the ascent leads down to the base line.
    baseLines.emplace_back(item.page, item.y1 + ascent);
  }
  for (const PaintItem& item : page.items) {
    if (!IsInk(item)) continue;
    const InkExtent e = ExtentOf(item);
    // A line may be drawn from right to left, hence the min and max. For texts, circles and arcs
    // the sides are replaced below.
    Box box{item.page, std::min(item.x1, item.x2), e.top, std::max(item.x1, item.x2), e.bottom};
    bool lyric = false;
    if (item.kind == PaintItem::Kind::Text) {
      const std::u16string& text = page.texts[static_cast<std::size_t>(item.text)];
      box.left = item.x1;
      // A text with a measured index is taken to reach the right end of the staff, the widest it
      // is allowed to be here; others get their width from the font metrics.
      box.right = item.measured >= 0 ? page::StaffRight : item.x1 + font::TextWidth(text, item.attributes.fontSize);
      lyric = item.attributes.fontSize == LyricSize &&
              std::find(syllables.begin(), syllables.end(), text) != syllables.end();
      // Lyrics get the full height from ascent to descent, whatever letters they contain, so a
      // syllable without descenders needs the same room as one with them.
      if (lyric) box.bottom = box.top + height;
    } else if (item.kind == PaintItem::Kind::Circle || item.kind == PaintItem::Kind::Arc) {
      // An arc is given the width of its whole circle, even where it sweeps only part of it, so
      // the check is stricter than the ink itself.
      box.left = item.x1 - item.radius;
      box.right = item.x1 + item.radius;
    } else if (item.kind == PaintItem::Kind::Line && item.y1 == item.y2) {
      // The floats are compared exactly. A level line that misses the base line by the smallest
      // amount counts as ink and is then tested against the lyrics. The page belongs to the key
      // because the same height recurs on other pages.
      lyric = std::find(baseLines.begin(), baseLines.end(), std::make_pair(item.page, item.y1)) != baseLines.end();
    }
    (lyric ? split.lyrics : split.ink).push_back(box);
  }
  return split;
}

// Everything a page with lyrics must hold to.
void ExpectReadable(const Document& doc, const LayoutOptions& options = {}) {
  // The ASSERT below leaves only this function at the first collision, so a calling loop still
  // goes on to its next score. Lyrics are tested against ink here, not against each other.
  const PageLayout page = LayOut(doc, options);
  const Split split = SplitInk(page, doc);
  for (const Box& lyric : split.lyrics)
    for (const Box& ink : split.ink)
      ASSERT_FALSE(lyric.Meets(ink)) << "lyric at page " << lyric.page << " x " << lyric.left << ".." << lyric.right
                                     << " y " << lyric.top << ".." << lyric.bottom << " meets ink x " << ink.left
                                     << ".." << ink.right << " y " << ink.top << ".." << ink.bottom;
  // Only neighbours on the same page are compared, since heights start again on a new page.
  // Touching is already a failure.
  for (std::size_t k = 1; k < page.systems.size(); ++k) {
    const SystemInk& above = page.systems[k - 1];
    const SystemInk& below = page.systems[k];
    if (above.page == below.page) {
      EXPECT_LT(above.inkBottom, below.inkTop) << "systems " << k - 1 << " and " << k << " on page " << above.page;
    }
  }
  for (int p = 2; p <= page.pages; ++p) {
    // Only the last digit is compared: on page 12 any text near the top that ends in "2" will do,
    // whatever stands before the number.
    const std::u16string number = std::u16string(1, u'0' + static_cast<char16_t>(p % 10));
    const bool numbered = std::any_of(page.items.begin(), page.items.end(), [&](const PaintItem& item) {
      if (item.kind != PaintItem::Kind::Text || item.page != p) return false;
      const std::u16string& text = page.texts[static_cast<std::size_t>(item.text)];
      return !text.empty() && text.back() == number[0] && item.y1 < page::FirstSystemY - 1260;
    });
    EXPECT_TRUE(numbered) << "page " << p;
  }
}

std::u16string Repeat(std::u16string_view piece, int n) {
  std::u16string out;
  for (int k = 0; k < n; ++k) out += piece;
  return out;
}

TEST(LyricSpacing, SmallScoresThatReachLowStayClearOfTheirLyrics) {
  struct Case {
    const char* what;
    std::u16string text;
    std::vector<std::u16string> verses;
  };
  // Twelve syllables, while most of the scores below have 48 notes, so the later systems are laid
  // out with the words already used up.
  const std::u16string words = u"gön-lüm dî-vâ-ne bir me-lek-sî pe-ri gam";
  const std::vector<Case> cases = {
      {"notes in the staff", Repeat(u"4S4L4T4d/", 12), {words, words}},
      {"stems down from high notes", Repeat(u"4s4l4t4u/", 12), {words, words}},
      {"low ledger lines", Repeat(u"4Q4X4Y4Z/", 12), {words, words}},
      {"beams below the staff", Repeat(u"8s8t8u8t/", 12), {words}},
      {"slurs below the notes", Repeat(u"(4s4t)(4u4t)/", 12), {words, words, words}},
      {"grace notes", Repeat(u"0Q4T0X4d/", 12), {words}},
      {"held syllables", Repeat(u"4S4L4T4d/", 12), {u"a_ _ bir_ i-ki_ _ üç", u"* * dört"}},
      {"bracket texts above the next system", Repeat(u"[\"Hane\"]4Q4X4Y4Z/", 14), {words, words}},
      {"many pages", Repeat(u"8Q8X8Y8Z/", 300), {Repeat(u"la-la ", 600), Repeat(u"na ", 600)}},
  };
  // In the "many pages" case the first verse has 1200 syllables for 1200 notes and the second only
  // 600, so pages with two rows, and with fewer, both occur.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Medium medium : {Medium::Screen, Medium::Paper}) ExpectReadable(Piece(c.text, c.verses), {false, medium});
  }
}

// Numbers and pitch letters drawn at random, the same for a seed.
struct Dice {
  explicit Dice(unsigned seed) : random(seed) {}
  // Gives 0 to n - 1; n must be at least 1, as zero would divide by zero. The raw mt19937 sequence
  // is fixed by the C++ standard, unlike the results of its distribution classes.
  int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  char16_t Letter() { return PitchLetters[static_cast<std::size_t>(Pick(static_cast<int>(PitchLetters.size())))]; }
  std::mt19937 random;
};

// Random scores of notes at any height, beams, slurs, grace notes, rests and
// bars, with one to three verses of random words.
TEST(LyricSpacing, RandomScoresStayClearOfTheirLyrics) {
  // One generator serves all 60 scores, so a score depends on every draw before it. Adding or
  // removing a pick changes all that follow, and a failing piece cannot be rebuilt by starting at
  // its number.
  Dice dice(20261217);
  const auto pick = [&](int n) { return dice.Pick(n); };
  const auto letter = [&] { return dice.Letter(); };
  for (int piece = 0; piece < 60; ++piece) {
    std::u16string text;
    const int tokens = 20 + pick(400);
    for (int k = 0; k < tokens; ++k) {
      // Values 6 and 7 both fall to the default, so plain notes come up twice as often as each
      // other kind.
      switch (pick(8)) {
        case 0: text += u"8" + std::u16string(1, letter()) + u"8" + letter(); break;
        case 1: text += u"(4" + std::u16string(1, letter()) + u"4" + letter() + u")"; break;
        case 2: text += u"0" + std::u16string(1, letter()); break;
        case 3: text += u"4?"; break;
        case 4: text += u"/"; break;
        case 5: text += u"7" + std::u16string(1, letter()) + u"7" + letter() + u"7" + letter(); break;
        default: text += std::u16string(1, u"1248"[pick(4)]) + letter(); break;
      }
    }
    std::vector<std::u16string> verses(static_cast<std::size_t>(1 + pick(3)));
    for (std::u16string& verse : verses) {
      // Between none and tokens - 1 words, each of up to three syllables: a verse may be empty,
      // end early or hold more syllables than there are notes.
      const int words = pick(tokens);
      for (int w = 0; w < words; ++w) {
        const int syllables = 1 + pick(3);
        for (int s = 0; s < syllables; ++s) {
          if (s > 0) verse += u"-";
          for (int n = 1 + pick(5); n > 0; --n) verse += static_cast<char16_t>(u'a' + pick(26));
          if (pick(5) == 0) verse += u"_";
        }
        verse += pick(9) == 0 ? u" * " : u" ";
      }
    }
    SCOPED_TRACE(piece);
    ExpectReadable(Piece(text, verses, pick(3) > 0));
  }
}

// In the measure layout the notes widen for their syllables: long words on
// sixteenths, each syllable centred under its note, meet neither each other
// nor a hyphen, on any row; and the ink stays clear of them.
TEST(LyricSpacing, InTheMeasureLayoutNotesWidenForTheirSyllables) {
  Dice dice(20261218);
  const auto pick = [&](int n) { return dice.Pick(n); };
  const auto letter = [&] { return dice.Letter(); };
  for (int piece = 0; piece < 20; ++piece) {
    std::u16string text;
    // The bound is drawn again before each bar, which gives 4 to 33 bars, with the short scores
    // much more likely.
    for (int bar = 0; bar < 4 + pick(30); ++bar) {
      for (int k = 0; k < 4; ++k) text += std::u16string(1, u"5788"[pick(4)]) + letter();
      text += u"/";
    }
    std::vector<std::u16string> verses(static_cast<std::size_t>(1 + pick(2)));
    for (std::u16string& verse : verses)
      for (int w = 0; w < 60; ++w) {
        // Syllables of 2 to 8 letters, longer than the 1 to 5 of the random scores above, so that
        // many are wider than a narrow note.
        for (int s = 0, n = 1 + pick(3); s < n; ++s) {
          if (s > 0) verse += u"-";
          for (int c = 2 + pick(7); c > 0; --c) verse += static_cast<char16_t>(u'a' + pick(26));
        }
        verse += u" ";
      }
    Document doc = Piece(text, verses);
    doc.Extension.MeasureLayout = true;
    SCOPED_TRACE(piece);
    ExpectReadable(doc);
    // ExpectReadable keeps its layout to itself, so the page is laid out again with the same
    // default options for the lyric pairs. Starting b after a takes each pair once and keeps a box
    // from meeting itself.
    const Split split = SplitInk(LayOut(doc, {}), doc);
    for (std::size_t a = 0; a < split.lyrics.size(); ++a)
      for (std::size_t b = a + 1; b < split.lyrics.size(); ++b)
        ASSERT_FALSE(split.lyrics[a].Meets(split.lyrics[b]))
            << "lyrics at x " << split.lyrics[a].left << ".." << split.lyrics[a].right << " and "
            << split.lyrics[b].left << ".." << split.lyrics[b].right << ", y " << split.lyrics[a].top;
  }
}

// Two one-syllable verses are enough to push the second system down, yet must leave the number of
// systems as it was. The size check up front keeps the loop from passing on a single system and
// makes index 1 valid.
TEST(LyricSpacing, SystemsMoveDownOnlyForLyrics) {
  const std::u16string text = Repeat(u"8s8t8u8t/", 40);
  const PageLayout plain = LayOut(Piece(text, {}), {});
  const PageLayout sung = LayOut(Piece(text, {u"a", u"b"}), {});
  ASSERT_GE(plain.walk.Systems.size(), 3u);
  for (std::size_t k = 1; k < plain.walk.Systems.size(); ++k) {
    const SystemPlace& s = plain.walk.Systems[k];
    EXPECT_EQ(s.BaseLine - plain.walk.Systems[k - 1].BaseLine, page::SystemPitch) << k;
  }
  ASSERT_EQ(sung.walk.Systems.size(), plain.walk.Systems.size());
  EXPECT_GT(sung.walk.Systems[1].BaseLine - sung.walk.Systems[0].BaseLine, page::SystemPitch);
  // The lower systems leave fewer on the page.
  const PageLayout longPlain = LayOut(Piece(Repeat(u"8s8t8u8t/", 200), {}), {});
  // 200 bars of four notes take 800 syllables, one for each note, so lyrics reach every system.
  // Without them the first page holds its twelve systems; with them fewer fit, and the page count
  // may grow but not shrink.
  const PageLayout longSung = LayOut(Piece(Repeat(u"8s8t8u8t/", 200), {Repeat(u"a ", 800), u"b"}), {});
  const auto onFirstPage = [](const PageLayout& p) {
    return std::count_if(p.walk.Systems.begin(), p.walk.Systems.end(), [](const SystemPlace& s) { return s.Page == 1; });
  };
  EXPECT_EQ(onFirstPage(longPlain), 12);
  EXPECT_LT(onFirstPage(longSung), 12);
  EXPECT_GE(longSung.pages, longPlain.pages);
}

// The printed page's beams and flags have a second stroke and its glyphs
// more passes, so its ink reaches a little further than the screen's: the
// screen still sets the systems, and the syllables under them, where they
// print, and a page that holds its score on the screen holds it on paper.
TEST(LyricSpacing, TheScreenSetsSystemsAndSyllablesWhereThePaperDoes) {
  const std::u16string words = Repeat(u"gön-lüm dî-vâ-ne ", 40);
  Document measured = Piece(Repeat(u"8L8T8d8r/", 30), {words, words});
  measured.Extension.MeasureLayout = true;
  // Unsung: a section mark over high notes that comes near the low beams of
  // the system above, near enough to meet them on paper only.
  Document marked = Piece(u"5d5r5m5f5d5r5m5f8w8x8w8x/5d5r5m5f5d5r5m5f4q4x/[\u00a7Teslim\"]4w4x8w8x8w8x/"
                          u"[\u00a7Teslim\"]8Q8X8Y8Z4q4x/",
                          {});
  marked.Extension.MeasureLayout = true;
  const struct {
    const char* what;
    Document doc;
  } cases[] = {
      {"beams under the staff, sung", Piece(Repeat(u"8L8T8d8r/", 30), {words, words})},
      {"the same in the measure layout", measured},
      {"a mark that meets the system above on paper", marked},
  };
  const auto syllableTops = [](const PageLayout& page) {
    std::vector<std::pair<int, float>> tops;
    for (const TextPlace& t : page.textBoxes)
      if (t.kind == TextPlace::Kind::Syllable) tops.emplace_back(t.page, t.top);
    return tops;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PageLayout screen = LayOut(c.doc, {});
    const PageLayout paper = LayOut(c.doc, {false, Medium::Paper});
    EXPECT_EQ(screen.walk.Systems, paper.walk.Systems);
    EXPECT_EQ(syllableTops(screen), syllableTops(paper));
  }
  // One page: bars are added while the screen holds them; paper holds as many.
  const struct {
    std::u16string bar;
    int verses;
    bool measureLayout;
  } fills[] = {{u"8L8T8d8r/", 2, false}, {u"8T8d8r8m/", 1, true}};
  for (const auto& fill : fills) {
    SCOPED_TRACE(std::string(fill.bar.begin(), fill.bar.end()));
    Document page = Piece(u"", std::vector<std::u16string>(static_cast<std::size_t>(fill.verses), words), false);
    page.Extension.MeasureLayout = fill.measureLayout;
    std::u16string fits;
    for (int bar = 0; bar < 200; ++bar) {
      page.ScoreText = fits + fill.bar;
      if (LayOut(page, {}).PageFull()) break;
      fits = page.ScoreText;
    }
    page.ScoreText = fits;
    ASSERT_FALSE(fits.empty());
    EXPECT_FALSE(LayOut(page, {false, Medium::Paper}).PageFull());
  }
}

}  // namespace
}  // namespace ulvo::testing
