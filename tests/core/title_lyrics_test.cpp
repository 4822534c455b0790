// The title block above the first system and the verse under the notes, on
// the screen and on paper alike, placed with the one table of font metrics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/FontMetrics.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"

namespace ulvo::testing {
namespace {

std::vector<const DrawCall*> Texts(const RecordingTarget& t) {
  std::vector<const DrawCall*> out;
  for (const DrawCall& c : t.calls)
    if (c.kind == DrawCall::Kind::Text) out.push_back(&c);
  return out;
}

const DrawCall* TextCall(const RecordingTarget& t, std::u16string_view text) {
  for (const DrawCall* c : Texts(t))
    if (c->text == text) return c;
  return nullptr;
}

TEST(TitleBlock, TitleCentredMakamAndUsulLeftComposerRight) {
  for (bool paper : {false, true}) {
    SCOPED_TRACE(paper ? "paper" : "screen");
    TestPage page;
    if (paper) page.UsePrinter();
    page.doc.Extension.Title = u"Aldanma Dünyanın";
    page.doc.Extension.Makam = u"Uşşak";
    page.doc.Extension.Usul = u"Aksak";
    page.doc.Extension.Composer = u"Hacı Arif Bey";
    page.doc.Extension.Lyricist = u"Nâmık Kemal";
    page.Set(u"4S");
    DrawScore(page.layout);
    const RecordingTarget& t = page.current();
    const DrawCall* title = TextCall(t, u"Aldanma Dünyanın");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->x1 + font::TextWidth(title->text, 16) / 2, (720 + 11040) / 2.0f);
    EXPECT_EQ(title->y1, 240);
    EXPECT_EQ(title->fontSize, 16);
    const DrawCall* makam = TextCall(t, u"Uşşak");
    const DrawCall* usul = TextCall(t, u"Aksak");
    const DrawCall* composer = TextCall(t, u"Hacı Arif Bey");
    const DrawCall* lyricist = TextCall(t, u"Güfte: Nâmık Kemal");
    ASSERT_TRUE(makam && usul && composer && lyricist);
    EXPECT_EQ(makam->x1, 720);
    EXPECT_EQ(usul->x1, 720);
    EXPECT_LT(makam->y1, usul->y1);
    EXPECT_FLOAT_EQ(composer->x1 + font::TextWidth(composer->text, 9), 11040);
    EXPECT_FLOAT_EQ(lyricist->x1 + font::TextWidth(lyricist->text, 9), 11040);
    EXPECT_GT(lyricist->y1, composer->y1);
    // All of it above the first system's bracket line, which stays where it was.
    for (const DrawCall* c : {title, makam, usul, composer, lyricist})
    EXPECT_LE(c->y1 + font::Ascent(c->fontSize) + font::Descent(c->fontSize), 2400 - 1260) << TraceLine(*c);
  }
}

// The form under the title; a stored tempo after the usul in the unit of the
// lower time number (an eighth for 9/8: a filled head, a stem, one flag), or
// alone in the usul's place; none at the default, which the block never stores.
TEST(TitleBlock, FormCentredTempoInTheLowerNumbersUnit) {
  struct Case {
    std::u16string usul;
    int tempo;
    int flags;  // -1: no tempo mark
  };
  for (const Case& c : {Case{u"Aksak", 120, 1}, Case{u"", 66, 1}, Case{u"Aksak", TempoDefault, -1}}) {
    SCOPED_TRACE(c.tempo);
    TestPage page;
    page.UsePrinter();
    page.doc.TimeSignature = {9, 8};
    page.doc.Extension.Form = u"Şarkı";
    page.doc.Extension.Usul = c.usul;
    page.doc.Extension.Tempo = c.tempo;
    page.Set(u"4S");
    DrawScore(page.layout);
    const RecordingTarget& t = page.current();
    const DrawCall* form = TextCall(t, u"Şarkı");
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(form->x1 + font::TextWidth(form->text, 9) / 2, (720 + 11040) / 2.0f);
    const std::string digits = std::to_string(c.tempo);
    const std::u16string mark = u"= " + std::u16string(digits.begin(), digits.end());
    const DrawCall* tempo = TextCall(t, mark);
    if (c.flags < 0) {
      EXPECT_EQ(tempo, nullptr);
      continue;
    }
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->y1, 660);
    if (!c.usul.empty()) {
      EXPECT_GT(tempo->x1, 720 + font::TextWidth(c.usul, 9));
    }
    // The note before the number, within the title block.
    int heads = 0, lines = 0;
    for (const DrawCall& d : t.calls) {
      if (d.y1 >= 1140 || d.x1 > tempo->x1 || d.x1 < 720) continue;
      if (d.kind == DrawCall::Kind::Circle) ++heads;
      if (d.kind == DrawCall::Kind::Line) ++lines;
    }
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(lines, 1 + c.flags);
  }
}

// Every page after the first has its number in the top outer corner; the
// first page has none, and one page has none at all.
TEST(PageNumbers, EveryPageAfterTheFirstInItsOuterCorner) {
  TestPage page;
  page.UsePrinter();
  page.doc.Extension.PageLimit = false;
  std::u16string text;
  for (int k = 0; k < 330; ++k) text += u"4S4L4T4d/";
  page.Set(text);
  DrawScore(page.layout);
  const RecordingTarget& t = page.current();
  const int pages = t.LastPage();
  ASSERT_GE(pages, 3);
  for (int p = 1; p <= pages; ++p) {
    const std::u16string number(1, static_cast<char16_t>(u'0' + p));
    const std::vector<DrawCall> calls = t.CallsOfPage(p);
    const DrawCall* found = nullptr;
    for (const DrawCall& d : calls)
      if (d.kind == DrawCall::Kind::Text && d.text == number) found = &d;
    if (p == 1) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr) << p;
    EXPECT_LT(found->y1 + font::Ascent(found->fontSize) + font::Descent(found->fontSize), 2400 - 1260);
    const float x = p % 2 == 0 ? found->x1 : found->x1 + font::TextWidth(number, found->fontSize);
    EXPECT_FLOAT_EQ(x, p % 2 == 0 ? 720 : 11040) << p;
  }
  TestPage one;
  one.Set(u"4S4L/");
  DrawScore(one.layout);
  EXPECT_EQ(one.current().LastPage(), 1);
}

TEST(Lyrics, EachSyllableCentredUnderItsNoteRestsAndGraceNotesTakeNone) {
  TestPage page;
  page.doc.Extension.Lyrics = u"a b c";
  page.Set(u"4S4?0L4T@@@@4d");  // a note, a rest, a grace note, two notes far apart
  DrawScore(page.layout);
  const auto texts = Texts(page.screen);
  std::vector<std::u16string> syllables;
  for (const DrawCall* c : texts)
    if (c->fontSize == 8) syllables.push_back(c->text);
  EXPECT_EQ(syllables, (std::vector<std::u16string>{u"a", u"b", u"c"}));
  const DrawCall* a = TextCall(page.screen, u"a");
  const DrawCall* b = TextCall(page.screen, u"b");
  const DrawCall* c = TextCall(page.screen, u"c");
  ASSERT_TRUE(a && b && c);
  // Heads at pen 1440 (S), 2160 (T: the rest at 1680 and the grace note at
  // 1920 take no syllable), 3360 (d, after four blank slots).
  EXPECT_FLOAT_EQ(a->x1 + font::TextWidth(u"a", 8) / 2, 1440 + 60);
  EXPECT_FLOAT_EQ(b->x1 + font::TextWidth(u"b", 8) / 2, 2160 + 60);
  EXPECT_FLOAT_EQ(c->x1 + font::TextWidth(u"c", 8) / 2, 3360 + 60);
  // The row's top just under the lowest ink, a stem down that ends 240
  // above the base line.
  EXPECT_EQ(a->y1, 2400 - 240 + 40);
}

TEST(Lyrics, ASyllableThatWouldRunIntoTheOneBeforeMovesRightUpToTheStaffEnd) {
  TestPage page;
  page.doc.Extension.Lyrics = u"uzun-ca ke-li-me";
  page.Set(u"4S4L4T4d4r");
  DrawScore(page.layout);
  std::vector<const DrawCall*> syllables;
  for (const DrawCall* c : Texts(page.screen))
    if (c->fontSize == 8 && c->text != u"-") syllables.push_back(c);
  ASSERT_EQ(syllables.size(), 5u);
  for (std::size_t k = 1; k < syllables.size(); ++k) {
    const DrawCall& prev = *syllables[k - 1];
    EXPECT_GE(syllables[k]->x1, prev.x1 + font::TextWidth(prev.text, 8)) << k;
  }
  // At the end of a system there is no room to move: it may overlap.
  TestPage full;
  full.doc.Extension.Lyrics = u"uzunuzunuzun uzunuzunuzun";
  std::u16string text;
  for (int k = 0; k < 39; ++k) text += u"4S";
  full.Set(text);
  DrawScore(full.layout);
  for (const DrawCall* c : Texts(full.screen)) {
    if (c->fontSize == 8) {
      EXPECT_LE(c->x1 + font::TextWidth(c->text, 8), 11040.5f);
    }
  }
}

TEST(Lyrics, EachFurtherVerseIsARowBelowTheOneBeforeAndAnEmptyVerseKeepsItsRow) {
  TestPage page;
  page.doc.Extension.Lyrics = u"bir-in-ci";
  page.doc.Extension.Lyrics2 = u"i-ki";
  page.doc.Extension.Lyrics4 = u"* dört";  // the third is empty
  page.Set(u"4S4L4T");
  DrawScore(page.layout);
  std::vector<std::pair<std::u16string, float>> rows;
  for (const DrawCall* c : Texts(page.screen))
    if (c->fontSize == 8 && c->text != u"-") rows.emplace_back(c->text, c->y1);
  const float first = 2400 - 240 + 40;  // under the lowest ink, a stem down
  EXPECT_EQ(rows, (std::vector<std::pair<std::u16string, float>>{{u"bir", first},
                                                                 {u"in", first},
                                                                 {u"ci", first},
                                                                 {u"i", first + 200},
                                                                 {u"ki", first + 200},
                                                                 {u"dört", first + 600}}));
  // Each under its own note, as line 1 is.
  const DrawCall* ki = TextCall(page.screen, u"ki");
  ASSERT_TRUE(ki);
  EXPECT_FLOAT_EQ(ki->x1 + font::TextWidth(u"ki", 8) / 2, 1680 + 60);
}

// Between two syllables of a word a hyphen always stands, clear of both and
// one more for each long stretch of the gap; a word's last syllable held over
// further notes has a line at its base line out to the last held note's
// head; a word broken over two systems has a hyphen after its syllable on the
// first.
TEST(Lyrics, HyphensJoinTheSyllablesOfAWordAndALineFollowsAHeldLastSyllable) {
  struct Case {
    const char* what;
    std::u16string text;
    std::u16string verse;
    int hyphens;
    float lineEnd;  // right end of the extender line, 0: none
  };
  const std::u16string system = Repeat(u"4S", 40);  // the first system full
  const Case cases[] = {
      {"syllables on neighbouring notes", u"4S4L4T4d", u"bir-in-ci", 2, 0},
      {"a long gap", u"4S@@@@@@@@@@4L", u"u-zak", 2, 0},
      {"held within the word", u"4S4L4T4d", u"a_ _-ha", 1, 0},
      {"held last syllable", u"4S4L4T4d", u"gam_ _ yok", 0, 1920 + 120},
      {"a word over a break", system + u"4L", Repeat(u"a ", 39) + u"ke-lime", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPage page;
    page.doc.Extension.PageLimit = false;
    page.doc.Extension.Lyrics = c.verse;
    page.Set(c.text);
    DrawScore(page.layout);
    std::vector<const DrawCall*> syllables, hyphens;
    for (const DrawCall* t : Texts(page.screen))
      if (t->fontSize == 8) (t->text == u"-" ? hyphens : syllables).push_back(t);
    ASSERT_EQ(static_cast<int>(hyphens.size()), c.hyphens);
    const float hyphenWidth = font::TextWidth(u"-", 8);
    for (const DrawCall* h : hyphens) {
      // Clear of the syllables on its row.
      for (const DrawCall* t : syllables) {
        if (t->y1 != h->y1) continue;
        const float right = t->x1 + font::TextWidth(t->text, 8);
        EXPECT_TRUE(right < h->x1 || t->x1 > h->x1 + hyphenWidth) << TraceLine(*t) << " / " << TraceLine(*h);
      }
    }
    const DrawCall* line = nullptr;
    for (const DrawCall& d : page.screen.calls)
      if (d.kind == DrawCall::Kind::Line && d.y1 == d.y2 && !syllables.empty() &&
          d.y1 == syllables[0]->y1 + font::Ascent(8))
        line = &d;
    if (c.lineEnd == 0) {
      EXPECT_EQ(line, nullptr);
      continue;
    }
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->x1, syllables[0]->x1 + font::TextWidth(syllables[0]->text, 8));
    EXPECT_EQ(line->x2, c.lineEnd);
  }
}

}  // namespace
}  // namespace ulvo::testing
