// Runs of flagged notes: how a group is found, where its beam line goes,
// how its notes, stems, beams and the characters between them are drawn, and
// lone flagged notes. With an empty key signature the first note of a score
// stands in the slot at x 1440 of the system at y 2400.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beams/BeamGroup.h"
#include "beams/BeamLine.h"
#include "commands/SlopeForm.h"
#include "render/GlyphSlots.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

using testing::Contains;
using testing::Matching;
using testing::TestPage;
using Strings = std::vector<std::string>;

void Draw(TestPage& page, const std::u16string& text, int cursor = 0) {
  page.Set(text, cursor);
  DrawScore(page.layout);
}

// The lines drawn in the given width.
Strings LinesOfWidth(TestPage& page, int width) {
  Strings out;
  const std::string suffix = " " + std::to_string(width) + " 0";
  for (const auto& line : Matching(page.Lines(), "line "))
    if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(line);
  return out;
}

std::u16string Repeat(const std::u16string& s, int times) {
  std::u16string out;
  for (int k = 0; k < times; ++k) out += s;
  return out;
}

TEST(FindBeamGroup, CollectsSlotsPitchesAndBeamSplits) {
  struct Case {
    std::u16string text;
    int last;
    int16_t beamLast, maxCount;
    std::vector<int16_t> slots, pitches, shared, stubsLeft, stubsRight;
  };
  const Case cases[] = {
      {u"8S8L", 4, 1, 1, {0, 1}, {9, 10}, {1}, {0}, {0}},
      {u"8S4L", 2, 0, 0, {0}, {9}, {1}, {}, {}},
      {u"7d8r", 4, 1, 1, {0, 1}, {12, 13}, {1}, {1}, {0}},
      {u"8d7r8m", 6, 2, 2, {0, 1, 2}, {12, 13, 14}, {1, 1}, {0, 0}, {1, 0}},
      {u"8d0r8m", 6, 1, 1, {0, 2}, {12, 14}, {1}, {0}, {0}},
      {u"8d#8r", 5, 1, 1, {0, 2}, {12, 13}, {1}, {0}, {0}},
      {u"8d(8r8m)", 8, 2, 1, {0, 1, 2}, {12, 13, 14}, {1, 1}, {0, 0}, {0, 0}},
      {u"8d8r/8m8f", 4, 1, 1, {0, 1}, {12, 13}, {1}, {0}, {0}},
      {u"8d8r8m3", 6, 2, 1, {0, 1, 2}, {12, 13, 14}, {1, 1}, {0, 0}, {0, 0}},
      {u"8d8r'8m", 4, 1, 1, {0, 1}, {12, 13}, {1}, {0}, {0}},
      {u"6d8r", 4, 1, 1, {0, 1}, {12, 13}, {1}, {3}, {0}},
      {Repeat(u"8S", 7), 12, 5, 1, {0, 1, 2, 3, 4, 5}, {9, 9, 9, 9, 9, 9}, {1, 1, 1, 1, 1}, {}, {}},
      // A pitch letter with no digit before it belongs to no group and
      // leaves the group's first note as it was.
      {u"8d@r", 2, 0, 0, {0}, {12}, {1}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    TestPage page;
    page.Set(c.text);
    const FoundGroup found = FindBeamGroup(page.doc.ScoreText, 1, 1440);
    const BeamGroup& g = found.group;
    EXPECT_EQ(found.last, c.last);
    EXPECT_EQ(g.BeamLast, c.beamLast);
    EXPECT_EQ(g.BeamMaxCount, c.maxCount);
    for (std::size_t k = 0; k < c.slots.size(); ++k) {
      EXPECT_EQ(g.BeamSlot[k], c.slots[k]) << "slot " << k;
      EXPECT_EQ(g.BeamPitch[k], c.pitches[k]) << "pitch " << k;
    }
    for (std::size_t k = 0; k < c.shared.size(); ++k) EXPECT_EQ(g.BeamsShared[k], c.shared[k]) << k;
    for (std::size_t k = 0; k < c.stubsLeft.size(); ++k) EXPECT_EQ(g.StubsLeft[k], c.stubsLeft[k]) << k;
    for (std::size_t k = 0; k < c.stubsRight.size(); ++k) EXPECT_EQ(g.StubsRight[k], c.stubsRight[k]) << k;
  }
}

TEST(FindBeamGroup, EndsWithTheNoteInTheLastSlotOfTheSystem) {
  TestPage page;
  page.Set(u"8d8r8m");
  // The first note one slot before the margin; then in the last slot: a lone note.
  const FoundGroup beforeMargin = FindBeamGroup(page.doc.ScoreText, 1, 10560);
  EXPECT_EQ(beforeMargin.last, 4);
  EXPECT_EQ(beforeMargin.group.BeamLast, 1);
  const FoundGroup atMargin = FindBeamGroup(page.doc.ScoreText, 1, 10800);
  EXPECT_EQ(atMargin.last, 2);
  EXPECT_EQ(atMargin.group.BeamLast, 0);
}

// Beam line (outermost beam) and stems of two- and three-note groups, in
// both slope modes.
TEST(BeamedGroup, PlacesTheBeamLineAndTheStems) {
  struct Case {
    const char* name;
    std::u16string text;
    bool fixed;
    int16_t direction;
    Strings beams;  // in BeamWidth
    Strings stems;  // in NoteWidth
  };
  const Case cases[] = {
      {"rising", u"8S8L", false, 1,
       {"line 1560 1470 1800 1410 4 0"},
       {"line 1560 1860 1560 1470 2 0", "line 1800 1800 1800 1410 2 0"}},
      {"falling, slope -1 kept", u"8L8S", false, 1,
       {"line 1560 1410 1800 1470 4 0"},
       {"line 1560 1800 1560 1410 2 0", "line 1800 1860 1800 1470 2 0"}},
      {"falling, fixed slope rises", u"8L8S", true, 1,
       {"line 1560 1470 1800 1410 4 0"},
       {"line 1560 1800 1560 1470 2 0", "line 1800 1860 1800 1410 2 0"}},
      {"equal pitches rise one step", u"8S8S8S", false, 1,
       {"line 1560 1470 1800 1440 4 0", "line 1800 1440 2040 1410 4 0"},
       {"line 1560 1860 1560 1470 2 0", "line 1800 1860 1800 1440 2 0",
        "line 2040 1860 2040 1410 2 0"}},
      {"mean 10.5 turns the stems down", u"8L8T", false, -1,
       {"line 1440 2280 1680 2220 4 0"},
       {"line 1440 1800 1440 2280 2 0", "line 1680 1740 1680 2220 2 0"}},
      {"a high note lifts the beam", u"8D8r8D", false, 1,
       {"line 1560 1380 1800 1350 4 0", "line 1800 1350 2040 1320 4 0"},
       {"line 1560 2100 1560 1380 2 0", "line 1800 1620 1800 1350 2 0",
        "line 2040 2100 2040 1320 2 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPage page;
    page.layout.options.BeamSlopeFixed = c.fixed;
    Draw(page, c.text);
    const BeamGroup group = FindBeamGroup(c.text, 1, 1440).group;
    EXPECT_EQ(PlaceBeamLine(group, FitBeamLine(group, c.fixed)).BeamDirection, c.direction);
    EXPECT_EQ(page.layout.walk.Stem(1), c.direction * static_cast<int>(c.text.size() / 2));
    EXPECT_EQ(LinesOfWidth(page, 4), c.beams);
    const Strings lines = page.Lines();
    for (const auto& stem : c.stems) EXPECT_TRUE(Contains(lines, stem)) << stem;
  }
}

// Full beams between notes and half-slot partial beams, stems down.
TEST(BeamedGroup, DrawsFullAndPartialBeams) {
  struct Case {
    std::u16string text;
    Strings beams;
  };
  const Case cases[] = {
      // d has a second beam pointing right, half a slot long.
      {u"7d8r", {"line 1440 2160 1680 2100 4 0", "line 1440 2040 1560 2010 4 0"}},
      // r's second beam points back towards d only.
      {u"8d7r8m",
       {"line 1440 2220 1680 2160 4 0", "line 1680 2040 1560 2070 4 0", "line 1680 2160 1920 2100 4 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    TestPage page;
    Draw(page, c.text);
    EXPECT_EQ(LinesOfWidth(page, 4), c.beams);
  }
}

TEST(BeamedGroup, DoublesEveryBeamOnThePrinter) {
  TestPage page;
  page.UsePrinter();
  Draw(page, u"7d8r");
  EXPECT_EQ(LinesOfWidth(page, 20), (Strings{"line 1440 2160 1680 2100 20 0", "line 1440 2190 1680 2130 20 0",
                                             "line 1440 2040 1560 2010 20 0", "line 1440 2070 1560 2040 20 0"}));
}

TEST(BeamedGroup, DrawsAGraceNoteInsideWithItsOwnStem) {
  TestPage page;
  Draw(page, u"8d0r8m");
  const Strings lines = page.Lines();
  EXPECT_EQ(LinesOfWidth(page, 4), Strings{"line 1440 2160 1920 2040 4 0"});
  EXPECT_TRUE(Contains(lines, "circle 1740 1620 30 2 0 0"));   // small head in slot 1
  EXPECT_TRUE(Contains(lines, "line 1770 1620 1770 1410 1 0"));  // its stem, up
  EXPECT_TRUE(Contains(lines, "circle 1980 1560 60 2 0 0"));   // m in slot 2
  EXPECT_TRUE(Contains(lines, "line 1920 1560 1920 2040 2 0"));  // m's stem to the beam
  EXPECT_EQ(page.doc.CurrentDuration, u'8');
  // A grace note after the last member is part of the group too: its "0"
  // does not become the current duration.
  Draw(page, u"7d8r0m");
  EXPECT_EQ(page.doc.CurrentDuration, u'8');
}

// The characters between group notes take their slots: the second note and
// its stem stand two slots right of the first.
TEST(BeamedGroup, DrawsDotsSignsAndBlankSlotsInTheirSlots) {
  struct Case {
    std::u16string text;
    std::string mark;  // what stands in slot 1
  };
  const Case cases[] = {
      {u"8d.8r", "circle 1680 1710 15 2 0 0"},
      {u"8d\u00AB8r", "box 1680 1140 1800 1440 1 16777215"},
      {u"8d\\8r", "box 1680 1140 1800 1440 1 250"},
      {u"8d@8r", ""},
      {u"8d\"8r", ""},  // a stray quote takes a slot in the beams and in the drawing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    TestPage page;
    Draw(page, c.text);
    const Strings lines = page.Lines();
    if (!c.mark.empty()) {
      EXPECT_TRUE(Contains(lines, c.mark));
    }
    EXPECT_TRUE(Contains(lines, "circle 1980 1620 60 2 0 0"));
    EXPECT_TRUE(Contains(lines, "line 1920 1620 1920 2100 2 0"));
    EXPECT_EQ(LinesOfWidth(page, 4), Strings{"line 1440 2160 1920 2100 4 0"});
  }
}

// An accidental inside a group stands on the note after it, also past a
// "(" or a blank slot, as it does outside a group.
TEST(BeamedGroup, DrawsAnAccidentalOnTheNoteAfterIt) {
  TestPage reference;
  reference.layout.pen.PenX = 1440;
  DrawAccidental(reference.layout, 3, 13, 0);
  const Strings sharp = reference.Lines();
  ASSERT_FALSE(sharp.empty());

  for (const std::u16string text : {u"8d#8r", u"8d#(8r8m)", u"8d#@8r"}) {
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    TestPage page;
    Draw(page, text);
    const Strings lines = page.Lines();
    EXPECT_NE(std::search(lines.begin(), lines.end(), sharp.begin(), sharp.end()), lines.end());
  }
}

TEST(BeamedGroup, KeepsTheSlurMarksAndClearsTheGroupStart) {
  TestPage page;
  Draw(page, u"8d(8r8m)");
  const Strings lines = page.Lines();
  // The opening hook at d's slot, the closing one at m's; no slot taken.
  EXPECT_TRUE(Contains(lines, "line 1656 1440 1656 1320 1 250"));
  EXPECT_TRUE(Contains(lines, "line 2064 1440 2064 1320 1 250"));
  EXPECT_TRUE(Contains(lines, "circle 1980 1560 60 2 0 0"));
  EXPECT_EQ(page.layout.walk.GroupStartIndex, 0);
  EXPECT_EQ(page.platform.beeps, 0);
}

TEST(BeamedGroup, PlacesTheCaretInsideTheGroup) {
  TestPage page;
  Draw(page, u"8d8r8m", 4);  // after r, in slot 1
  EXPECT_EQ(page.layout.caret.CaretX, 1680);
  EXPECT_EQ(Matching(page.Lines(), "line 1860 1080 1860 2400 1 250 notxor").size(), 1u);
}

TEST(BeamPass, EndsGroupsAtBarsAndAtTheSeventhNote) {
  TestPage page;
  Draw(page, u"8d8r/8m8f");
  EXPECT_EQ(page.layout.walk.Stem(1), -2);
  EXPECT_EQ(page.layout.walk.Stem(6), -2);

  Draw(page, Repeat(u"8S", 7));
  EXPECT_EQ(page.layout.walk.Stem(1), 6);
  EXPECT_EQ(page.layout.walk.Stem(13), 1);  // the seventh alone, with a flag
  EXPECT_TRUE(Contains(page.Lines(), "line 3000 1860 3000 1440 2 0"));
}

TEST(FlaggedNote, DrawsItsStemAndFlagsOnEachSideOfTheMiddleLine) {
  struct Case {
    std::u16string text;
    bool printer;
    int16_t stem;
    Strings lines;  // stem, then the flags
  };
  const Case cases[] = {
      {u"8L", false, 1, {"line 1560 1800 1560 1380 2 0", "line 1560 1380 1680 1440 4 0"}},
      {u"8T", false, -1, {"line 1440 1740 1440 2160 2 0", "line 1440 2160 1560 2100 4 0"}},
      {u"6L", false, 1,
       {"line 1560 1800 1560 1020 2 0", "line 1560 1380 1680 1440 4 0", "line 1560 1260 1680 1320 4 0",
        "line 1560 1140 1680 1200 4 0", "line 1560 1020 1680 1080 4 0"}},
      {u"6T", false, -1,
       {"line 1440 1740 1440 2520 2 0", "line 1440 2160 1560 2100 4 0", "line 1440 2280 1560 2220 4 0",
        "line 1440 2400 1560 2340 4 0", "line 1440 2520 1560 2460 4 0"}},
      {u"8L", true, 1,
       {"line 1560 1800 1560 1380 8 0", "line 1560 1380 1680 1440 20 0", "line 1560 1350 1680 1410 20 0"}},
      {u"8T", true, -1,
       {"line 1440 1740 1440 2160 8 0", "line 1440 2160 1560 2100 20 0", "line 1440 2190 1560 2130 20 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + (c.printer ? " printer" : ""));
    TestPage page;
    if (c.printer) page.UsePrinter();
    Draw(page, c.text);
    EXPECT_EQ(page.layout.walk.Stem(1), c.stem);
    const Strings lines = page.Lines();
    auto first = std::find(lines.begin(), lines.end(), c.lines.front());
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(Strings(first, std::min(lines.end(), first + static_cast<long>(c.lines.size()))), c.lines);
  }
}

// The first note's digit is not a flagged one, or there is no note at all:
// the pass draws an eighth or nothing, and never reads outside the text.
TEST(BeamPass, DrawsDamagedTextSafely) {
  struct Case {
    std::u16string text;
    int start, last;
    std::size_t flags;
  };
  const Case cases[] = {
      {u"L", 0, 1, 1},   // a pitch letter at the start of the text
      {u"/L", 1, 2, 1},  // after a bar symbol
      {u"L8S", 0, 3, 1}, // joined with the eighth after it
      {u"8L", 2, 3, 0},  // no pitch letter after the start
      {u"8L", 5, 6, 0},  // past the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " from " + std::to_string(c.start));
    TestPage page;
    page.Set(c.text);
    page.layout.walk.ResetStems(page.doc.Length());
    page.layout.pen.PenX = 1200;
    EXPECT_EQ(BeamPass(page.layout, c.start), c.last);
    EXPECT_EQ(LinesOfWidth(page, 4).size(), c.flags);
  }
}

// Six notes far along a system: n * Sxx passes 32767 (41130 here), yet the
// slope is the least-squares slope of the notes.
TEST(BeamLine, FitsAWideGroupWithoutOverflow) {
  TestPage page;
  const std::u16string text = u"8d" + Repeat(u"@", 34) + u"8r8m8f8s8l";
  Draw(page, text);
  const BeamGroup g = FindBeamGroup(text, 1, 1440).group;
  const BeamLine line = FitBeamLine(g, false);
  ASSERT_EQ(g.BeamLast, 5);
  EXPECT_EQ(g.BeamSlot[5], 39);
  double mx = 0, my = 0;
  for (int k = 0; k <= 5; ++k) {
    mx += g.BeamSlot[static_cast<std::size_t>(k)] / 6.0;
    my += g.BeamPitch[static_cast<std::size_t>(k)] / 6.0;
  }
  double sxy = 0, sxx = 0;
  for (int k = 0; k <= 5; ++k) {
    const double dx = g.BeamSlot[static_cast<std::size_t>(k)] - mx;
    sxy += dx * (g.BeamPitch[static_cast<std::size_t>(k)] - my);
    sxx += dx * dx;
  }
  EXPECT_NEAR(line.BeamFitSlope, sxy / sxx, 1e-6);
  EXPECT_FLOAT_EQ(line.BeamMeanPitch, 14.5f);
  EXPECT_EQ(LinesOfWidth(page, 4).size(), 5u);
}

TEST(LimitBeamSlope, MakesEveryBeamRiseOrFallAtLeastOneStep) {
  struct Case {
    float fitted;
    int16_t lastSlot;
    float drawn;
  };
  const Case cases[] = {{0, 2, 0.5f},  {0.2f, 4, 0.25f}, {-0.2f, 4, -0.25f},
                        {-1, 1, -1},   {1, 1, 1},        {-0.5f, 3, -0.5f}};
  for (const Case& c : cases) {
    BeamGroup g;
    g.BeamLast = 1;
    g.BeamSlot = {0, c.lastSlot};
    BeamLine line;
    line.BeamFitSlope = c.fitted;
    EXPECT_FLOAT_EQ(LimitBeamSlope(g, line), c.drawn) << c.fitted << " over " << c.lastSlot;
  }
}

class SlopeDialogPlatform : public testing::RecordingPlatform {
 public:
  int choose = -1;  // option clicked, -1 none
  bool confirm = true;
  int shownWith = -1;
  void ShowSlopeDialog(SlopeFields& form) override {
    shownWith = form.SelectedIndex();
    if (choose >= 0) form.Choose(choose);
    if (confirm) form.Confirm(); else form.Cancel();
  }
};

TEST(ChooseBeamSlope, SetsTheOptionOnConfirmAndRedrawsEitherWay) {
  Document doc;
  RecordingTarget screen;
  SlopeDialogPlatform platform;
  Layout layout{doc, screen, platform};
  doc.ScoreText = u"8L8S";

  platform.choose = 0;
  platform.confirm = false;
  ChooseBeamSlope(layout);
  EXPECT_FALSE(layout.options.BeamSlopeFixed);
  EXPECT_EQ(platform.shownWith, 1);
  EXPECT_TRUE(Contains(screen.TraceLines(), "line 1560 1410 1800 1470 4 0"));

  screen.calls.clear();
  platform.confirm = true;
  ChooseBeamSlope(layout);
  EXPECT_TRUE(layout.options.BeamSlopeFixed);
  EXPECT_TRUE(Contains(screen.TraceLines(), "line 1560 1470 1800 1410 4 0"));

  platform.choose = -1;
  ChooseBeamSlope(layout);
  EXPECT_EQ(platform.shownWith, 0);
  EXPECT_TRUE(layout.options.BeamSlopeFixed);
}

}  // namespace
}  // namespace ulvo
