// Beamed groups, bar lines and texts as the layout's data: each beam from
// its first stem to its last, each bar line between the notes of its bars,
// each text with its box where it finally stands (lifted over high notes,
// under systems spaced for lyrics).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "render/PageGeometry.h"
#include "score/Alphabets.h"
#include "support/TestPage.h"
#include "walk/LayOut.h"

namespace ulvo::testing {
namespace {

// Lengths are subtracted from a system's base line because y grows downward: with the base line at
// 2400 the top staff line is at y 1500, and whatever stands above it has a smaller y.
constexpr float StaffTopAbove = 900;  // the top staff line over the base line

// The page limit is off so that a long score runs on over several pages. The line slots are
// updated last, once the text and the settings are in place.
Document Score(std::u16string text, bool measured, TimeSignature time = {4, 4}) {
  Document doc;
  doc.ScoreText = std::move(text);
  doc.CursorPos = 0;
  doc.TimeSignature = time;
  doc.Extension.MeasureLayout = measured;
  doc.Extension.PageLimit = false;
  doc.UpdateLineSlots();
  return doc;
}

// Bars of piece, the last one ended by the final bar line.
std::u16string Bars(std::u16string_view piece, int n) {
  // The last character is overwritten, not added to, so the piece must end in its own bar symbol
  // and n must be at least 1. "4S4L4T4d/" taken 30 times keeps 30 bar symbols: 29 "/" and one "!".
  std::u16string out = Repeat(piece, n);
  out.back() = u'!';
  return out;
}

// The default options give the screen's layout, which comes first. Callers loop over both, so each
// expectation has to hold on either medium.
std::vector<PageLayout> OnScreenAndPaper(const Document& doc) {
  LayoutOptions paper;
  paper.Medium = Medium::Paper;
  std::vector<PageLayout> out;
  out.push_back(LayOut(doc, {}));
  out.push_back(LayOut(doc, paper));
  return out;
}

// Looks a head up by its note's index in the score text. The pointer points into the page's own
// list, so it is good only as long as that page lives; null means that no head was laid out for
// the index.
const HeadPlace* HeadAt(const PageLayout& page, int index) {
  for (const HeadPlace& head : page.walk.Heads)
    if (head.Index == index) return &head;
  return nullptr;
}

// The comparisons are strict, so boxes that only share an edge do not meet: one ending at x 500
// and one beginning there are clear of each other. The page comes first because coordinates start
// again on every page.
bool Meets(const TextPlace& a, const TextPlace& b) {
  return a.page == b.page && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(LayoutElements, EveryBeamRunsFromItsFirstStemToItsLast) {
  const struct {
    const char* name;
    Document doc;
    // Where system breaks or the beat decide how the notes are grouped, the row gives -1 and only
    // the shape of each beam is checked.
    int groups;  // -1: not counted
  } cases[] = {
      {"eighths with stems up and down", Score(u"8S8L8T8d/8x8w8v8u/", false), 2},
      {"sixteenths, a grace note last in the group", Score(u"5S5L5T5d/8S8L0T4d/", false), 2},
      {"groups rising and falling over system breaks", Score(Repeat(u"8S8x8L8w/7M7x7S7q/", 12), false), -1},
      {"the measure layout, beamed by the beat", Score(Repeat(u"8S8L8T8d7r7m7r7m4S/", 8), true), -1},
      {"the measure layout, a steep group", Score(Repeat(u"8M8x8M8x4S4L/", 10), true), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const PageLayout& page : OnScreenAndPaper(c.doc)) {
      if (c.groups >= 0) {
        EXPECT_EQ(page.beams.size(), static_cast<std::size_t>(c.groups));
      }
      // Without this a layout with no beams at all would pass the rows that are not counted, since
      // the loop below would have nothing to check.
      ASSERT_FALSE(page.beams.empty());
      for (const BeamPlace& beam : page.beams) {
        SCOPED_TRACE("the group from " + std::to_string(beam.first) + " to " + std::to_string(beam.last));
        const HeadPlace* first = HeadAt(page, beam.first);
        const HeadPlace* last = HeadAt(page, beam.last);
        ASSERT_TRUE(first != nullptr && last != nullptr);
        // The indices are those of the note letters, one past their digits: the group "8S8L8T8d"
        // at the start of a text runs from 1 to 7. Equal indices would mean a beam over a single
        // note.
        EXPECT_LT(beam.first, beam.last);
        // Both ends must share the beam's page and base line, so no beam reaches across a system
        // break. A head's Y is its system's base line, not the height of its pitch.
        EXPECT_TRUE(first->Page == beam.page && first->Y == beam.baseLine && last->Page == beam.page &&
                    last->Y == beam.baseLine);
        // The stems' way, as the walk keeps it at the group's first digit.
        EXPECT_EQ(beam.direction, page.walk.Stem(beam.first - 1) > 0 ? 1 : -1);
        // An upward stem stands at the right of the head, 120 from the head's X, and a downward
        // one at X itself. For a head at 1440 the beam therefore begins at 1560 or at 1440.
        const float stemDX = beam.direction > 0 ? 120.0f : 0.0f;
        EXPECT_EQ(beam.x1, first->X + stemDX);
        EXPECT_EQ(beam.x2, last->X + stemDX);
        // The first and the last stem run from their heads to where the
        // beam ends: up to it for stems up, down for stems down.
        const auto stemTo = [&](float x, float y) {
          // The match is exact and depends on how the line is drawn: its second end must be the
          // one at the beam. With y growing downward, y2 is less than y1 for a stem that goes up.
          return std::any_of(page.items.begin(), page.items.end(), [&](const PaintItem& item) {
            return item.kind == PaintItem::Kind::Line && item.page == beam.page && item.x1 == x && item.x2 == x &&
                   item.y2 == y && (item.y2 < item.y1) == (beam.direction > 0);
          });
        };
        EXPECT_TRUE(stemTo(beam.x1, beam.y1)) << beam.x1 << " " << beam.y1;
        EXPECT_TRUE(stemTo(beam.x2, beam.y2)) << beam.x2 << " " << beam.y2;
      }
    }
  }
}

// Compares the bar lines with the text by count, symbol and system, then with the heads on either
// side. The scores cover both layouts, a 9/8 meter and repeat signs with a bar line inside.
TEST(LayoutElements, EveryBarLineStandsBetweenTheNotesOfItsBars) {
  const Document scores[] = {
      Score(Bars(u"4S4L4T4d/", 30), true),
      Score(Bars(u"8S8L#8T8d8r8d4.T/", 20), true, {9, 8}),
      Score(u"{" + Bars(u"4S4L2T|8d8r8m8r4S4L}", 8), true),
      Score(Bars(u"4S4L4T4d/", 12), false),
  };
  for (const Document& doc : scores) {
    SCOPED_TRACE(std::string(doc.ScoreText.begin(), doc.ScoreText.end()));
    for (const PageLayout& page : OnScreenAndPaper(doc)) {
      const auto symbols = std::count_if(doc.ScoreText.begin(), doc.ScoreText.end(), IsBarSymbol);
      // The loop below pairs each bar line with its neighbours in the list, so the count is
      // asserted first.
      ASSERT_EQ(page.bars.size(), static_cast<std::size_t>(symbols));
      for (std::size_t k = 0; k < page.bars.size(); ++k) {
        const BarPlace& bar = page.bars[k];
        SCOPED_TRACE("the bar line at " + std::to_string(bar.at));
        EXPECT_EQ(bar.symbol, doc.At(bar.at));
        EXPECT_NE(std::find(page.walk.Systems.begin(), page.walk.Systems.end(), SystemPlace{bar.page, bar.baseLine}),
                  page.walk.Systems.end());
        // The notes of the bar before it stand left of it, those of the bar
        // after it right of it, on its system.
        const int from = k == 0 ? 0 : page.bars[k - 1].at;
        // The two limits are the neighbouring bar lines, left out themselves. In
        // "4S4L4T4d/4S4L4T4d/" the first bar line is at 8 with limits 0 and 17, which leaves the
        // heads 1, 3, 5, 7 before it and 10, 12, 14, 16 after it. For the last bar line the limit
        // lies past the end of the text.
        const int to = k + 1 == page.bars.size() ? doc.Length() + 1 : page.bars[k + 1].at;
        int before = 0, after = 0;
        for (const HeadPlace& head : page.walk.Heads) {
          // Heads on another system are passed over, because their x says nothing about this bar
          // line: after a system break the next bar begins at the left again.
          if (head.Page != bar.page || head.Y != bar.baseLine || head.Index <= from || head.Index >= to) continue;
          if (head.Index < bar.at) {
            EXPECT_LT(head.X, bar.x) << "note " << head.Index;
            ++before;
          } else {
            EXPECT_GT(head.X, bar.x) << "note " << head.Index;
            ++after;
          }
        }
        // At least one head must have been compared, or the checks above would hold for a bar line
        // with no notes near it.
        EXPECT_GT(before + after, 0);
      }
    }
  }
}

// The syllables of the verses in the order they are sung.
std::vector<std::u16string> Syllables(const std::vector<std::u16string>& verses) {
  std::vector<std::u16string> out;
  for (const std::u16string& verse : verses) {
    std::u16string word;
    // The added blank closes the last word. Separators in a row give no empty syllables, since a
    // word is stored only when it has letters: "a-şar  bu" gives a, şar, bu.
    for (const char16_t c : verse + u" ") {
      if (c != u' ' && c != u'-') {
        word += c;
      } else if (!word.empty()) {
        out.push_back(std::exchange(word, {}));
      }
    }
  }
  return out;
}

TEST(LayoutElements, SyllablesStandUnderTheirNotesAndClearOfEachOther) {
  const struct {
    std::u16string tune;
    std::vector<std::u16string> verses;
  } cases[] = {
      {Repeat(u"4S8L8T4d4r/8x8w4v2u/", 8), {Repeat(u"ka-ra de-niz dal-ga-la-rı ", 6), Repeat(u"ak sa-çı-na ", 12)}},
      // Eighths at the first system's end: its last syllables, crowded, run
      // past the staff's end rather than onto each other.
      {Repeat(u"4r8m8f4s8f8m/", 7) + u"4r8m8f4s8f8r8m8d8T/4L!", {Repeat(u"a-şar bu-ra-da ", 9) + u"sen yü-re-ğim-de bir iz"}},
  };
  for (const auto& [tune, verses] : cases) {
    for (const bool measured : {false, true}) {
      SCOPED_TRACE(measured ? "measure layout" : "slot layout");
      Document doc = Score(tune, measured);
      for (std::size_t k = 0; k < verses.size(); ++k) doc.Extension.LyricLine(static_cast<int>(k) + 1) = verses[k];
      const PageLayout page = LayOut(doc, {});
      std::vector<const TextPlace*> syllables;
      for (const TextPlace& text : page.textBoxes)
        if (text.kind == TextPlace::Kind::Syllable) syllables.push_back(&text);
      // Each names its own call of the page as laid out last.
      std::vector<std::u16string> drawn;
      // The way to the words has two steps: the box's first paint item, then that item's index
      // into the page's texts. Comparing the whole list also catches a syllable that is missing,
      // doubled or out of order.
      for (const TextPlace* s : syllables)
        drawn.push_back(page.texts[static_cast<std::size_t>(page.items[s->from].text)]);
      EXPECT_EQ(drawn, Syllables(verses));
      for (std::size_t a = 0; a < syllables.size(); ++a) {
        const TextPlace& s = *syllables[a];
        const HeadPlace* head = HeadAt(page, s.at);
        ASSERT_NE(head, nullptr) << "syllable " << a;
        // Under the staff of its note's system, centred under the note or
        // moved right of it.
        EXPECT_EQ(s.page, head->Page);
        EXPECT_GE(s.top, head->Y - 240) << "syllable " << a;
        EXPECT_LT(s.bottom, head->Y + 800) << "syllable " << a;
        // The note's centre is 60 right of its X. The box's centre may lie further right, where
        // crowding pushed it, but not left beyond half a unit of rounding.
        EXPECT_GE((s.left + s.right) / 2, head->X + 60 - 0.5f) << "syllable " << a;
        // Every pair is compared, not just neighbours, so the lines of two verses are held clear
        // of each other too.
        for (std::size_t b = a + 1; b < syllables.size(); ++b)
          EXPECT_FALSE(Meets(s, *syllables[b])) << "syllables " << a << " and " << b << " at x " << s.left << ".."
                                                << s.right << " y " << s.top;
      }
    }
  }
}

// Usul and Tempo are also kinds of the title block. The test below can count them as texts over
// the staff because its scores set no title fields.
bool AboveTheStaff(TextPlace::Kind kind) {
  using enum TextPlace::Kind;
  return kind == BracketText || kind == Section || kind == Jump || kind == Usul || kind == Tempo;
}

TEST(LayoutElements, TextsAboveTheStaffStandOverItClearOfTheHeads) {
  const struct {
    const char* name;
    std::u16string text;
    bool measured;
    int texts;  // a change of meter sets two: its usul and its tempo
  } cases[] = {
      {"a bracket text over high eighths", u"4S4L/[Nakarat\"8v8w8x8w]4t4u/4S4L4T4d!", true, 1},
      {"endings over notes above the staff", Repeat(u"4S4L4T4d/", 3) + u"{4u4v4w4q/[1.\"4u4v2x}][2.\"2w2x]!", true, 2},
      {"a section, a change of meter and a jump over ledger lines",
       u"4S4L4T4d/[\u00a7Meyan\"]4x4q4x4q/[\u00a76/8 Y\u00fcr\u00fcksemai =120\"]8w8x8w8q8x8w/[\u00a7D.C.\"]8x8x8x8x8x8x!",
       true, 4},
      {"the slot layout's bracket texts", u"[Zemin\"4S4L]4T4d/[Miyan\"8S8L8T8d]4S!", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Document doc = Score(c.text, c.measured);
    for (const PageLayout& page : OnScreenAndPaper(doc)) {
      // Marks the paint items that belong to texts, from "from" up to but not including "to", so
      // that a circle drawn as part of a text is not taken for a note head below.
      std::vector<bool> ofText(page.items.size(), false);
      for (const TextPlace& text : page.textBoxes) std::fill(ofText.begin() + text.from, ofText.begin() + text.to, true);
      int above = 0;
      for (const TextPlace& text : page.textBoxes) {
        if (!AboveTheStaff(text.kind)) continue;
        ++above;
        SCOPED_TRACE("the text of the \"[\" at " + std::to_string(text.at));
        ASSERT_EQ(doc.At(text.at), BracketOpen);
        // The caret place at the "[" tells which system the text belongs to: its page and its base
        // line.
        const Caret& system = page.walk.CaretPlaces[static_cast<std::size_t>(text.at)];
        EXPECT_EQ(text.page, system.Page);
        EXPECT_LT(text.bottom, system.CaretY - StaffTopAbove);
        for (std::size_t i = 0; i < page.items.size(); ++i) {
          const PaintItem& head = page.items[i];
          if (head.kind != PaintItem::Kind::Circle || ofText[i] || !IsInk(head) || head.page != text.page) continue;
          // The head is taken as the square around its circle, which is a little stricter than the
          // circle itself at the corners.
          const bool meets = head.x1 + head.radius > text.left && head.x1 - head.radius < text.right &&
                             head.y1 + head.radius > text.top && head.y1 - head.radius < text.bottom;
          EXPECT_FALSE(meets) << "the head at " << head.x1 << " " << head.y1;
        }
      }
      // Guards against a text that was never laid out, which the loop could not notice. The third
      // row's 4 is one section, two for the change of meter and one jump.
      EXPECT_EQ(above, c.texts);
    }
  }
}

TEST(LayoutElements, TheTitleBlockAboveTheFirstSystemAndANumberOnEveryLaterPage) {
  Document doc = Score(Repeat(u"4S4L4T4d/", 200), false);
  doc.Extension.Title = u"Gel g\u00f6nl\u00fcm";
  doc.Extension.Form = u"\u015eark\u0131";
  doc.Extension.Makam = u"Hicaz";
  doc.Extension.Usul = u"Sofyan";
  doc.Extension.Tempo = 96;
  doc.Extension.Composer = u"Bestekar";
  doc.Extension.Lyricist = u"\u015eair";
  for (const PageLayout& page : OnScreenAndPaper(doc)) {
    // Three pages are needed for the page numbers to be tested on more than one later page; the
    // 200 bars see to that.
    ASSERT_GE(page.pages, 3);
    std::vector<const TextPlace*> block;
    std::vector<int> numbered;
    for (const TextPlace& text : page.textBoxes) {
      EXPECT_EQ(text.at, 0);
      if (text.kind == TextPlace::Kind::PageNumber) {
        numbered.push_back(text.page);
        EXPECT_LT(text.bottom, page::FirstSystemY - page::BracketLineAbove);
      } else {
        // Everything that is not a page number lands here, so a text of an unexpected kind shows
        // up in the list of kinds below.
        block.push_back(&text);
      }
    }
    // Page 1 carries no number: with three pages the list is 2, 3.
    std::vector<int> later;
    for (int p = 2; p <= page.pages; ++p) later.push_back(p);
    EXPECT_EQ(numbered, later);
    using enum TextPlace::Kind;
    std::vector<TextPlace::Kind> kinds;
    for (const TextPlace* text : block) kinds.push_back(text->kind);
    // The order matters further down, where index 3 is taken as the usul and index 4 as the tempo.
    EXPECT_EQ(kinds, (std::vector<TextPlace::Kind>{Title, Form, Makam, Usul, Tempo, Composer, Lyricist}));
    for (std::size_t a = 0; a < block.size(); ++a) {
      EXPECT_EQ(block[a]->page, 1);
      EXPECT_LT(block[a]->bottom, page::FirstSystemY - StaffTopAbove);
      EXPECT_GE(block[a]->left, page::StaffLeft);
      EXPECT_LE(block[a]->right, page::StaffRight + 0.5f);
      // Clear of each other; the lines of one column one under the other.
      for (std::size_t b = a + 1; b < block.size(); ++b) {
        // Two texts count as one column when their left edges are equal or their right edges agree
        // within half a unit. For those the earlier one must begin higher; all other pairs must
        // not overlap.
        const bool column = block[a]->left == block[b]->left || std::abs(block[a]->right - block[b]->right) < 0.5f;
        if (column) {
          EXPECT_LT(block[a]->top, block[b]->top) << a << " " << b;
        } else {
          EXPECT_FALSE(Meets(*block[a], *block[b])) << a << " " << b;
        }
      }
    }
    // The tempo follows the usul on its line.
    EXPECT_GT(block[4]->left, block[3]->right);
    // The tempo begins above the usul's lower edge, so it stands beside the usul and not on a line
    // under it.
    EXPECT_LT(block[4]->top, block[3]->bottom);
  }
}

}  // namespace
}  // namespace ulvo::testing
