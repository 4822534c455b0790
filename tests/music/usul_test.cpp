// The usul table, the meter marks, the bars with the signature in force and
// the bar check.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "interchange/BarCheck.h"
#include "music/Measures.h"
#include "music/ScoreMarks.h"
#include "music/UsulTable.h"

namespace ulvo::music {
namespace {

using namespace testing;

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

TEST(UsulTable, EveryUsulAddsUp) {
  EXPECT_GE(UsulTable().size(), 60u);
  for (const UsulEntry& u : UsulTable()) {
    SCOPED_TRACE(std::string(u.grouping));
    EXPECT_EQ(FindUsul(u.name), &u);  // names are told apart
    if (u.beats == 0) {
      EXPECT_TRUE(UsulStrokes(u).empty());
      continue;
    }
    EXPECT_EQ(Sum(UsulGrouping(u)), u.beats);
    int barTicks = 0;
    for (const TimeSignature& t : UsulBars(u)) {
      EXPECT_LE(t.Beats, 99);  // what the signature dialog takes
      barTicks += t.Beats * 1920 / t.BeatUnit;
    }
    EXPECT_EQ(barTicks, UsulCycleTicks(u));
    const std::vector<UsulStroke> strokes = UsulStrokes(u);
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes.front().offset, 0);
    EXPECT_EQ(strokes.front().kind, StrokeKind::Dum);
    for (std::size_t k = 1; k < strokes.size(); ++k) EXPECT_LT(strokes[k - 1].offset, strokes[k].offset);
    EXPECT_LT(strokes.back().offset, UsulCycleTicks(u));
    if (!u.strokes.empty()) {  // written strokes fill the cycle exactly
      int units = 0;
      for (std::size_t k = 1; k < u.strokes.size(); ++k)
        if (u.strokes[k - 1] >= 'A' && u.strokes[k - 1] <= 'Z') units += u.strokes[k] - '0';
      EXPECT_EQ(units, u.beats);
    }
  }
}

TEST(UsulTable, SignaturesGroupingsAndSpellings) {
  struct Case {
    std::u16string name;
    int beats, unit;
    std::vector<int> grouping;
  };
  const std::vector<Case> cases = {
      {u"Aksak", 9, 8, {2, 2, 2, 3}},        {u"Düyek", 8, 8, {2, 2, 2, 2}},
      {u"Sofyan", 4, 4, {1, 1, 1, 1}},       {u"Curcuna", 10, 8, {3, 2, 2, 3}},
      {u"Yürüksemâî", 6, 8, {3, 3}},         {u"Aksaksemâî", 10, 8, {3, 2, 2, 3}},
      {u"Türkaksağı", 5, 8, {2, 3}},         {u"Devr-i Kebîr", 28, 4, {4, 3, 4, 3, 4, 3, 4, 3}},
      {u"K. Curcuna", 10, 8, {2, 3, 2, 3}},  {u"Yürüksemâî II", 6, 8, {3, 3}},
      {u"Zencîr", 16, 4, {16, 20, 24, 28, 32}},  // the first of its five bars
  };
  for (const Case& c : cases) {
    const UsulEntry* u = FindUsul(c.name);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(UsulSignature(c.name), (TimeSignature{static_cast<int16_t>(c.beats), static_cast<int16_t>(c.unit)}));
    EXPECT_EQ(UsulGrouping(*u), c.grouping);
  }
  EXPECT_EQ(UsulSignature(u"Aksak (9/4)"), (TimeSignature{9, 4}));  // a mertebe
  EXPECT_EQ(UsulBars(*FindUsul(u"Zencir")).size(), 5u);
  EXPECT_FALSE(UsulSignature(u"Serbest"));
  EXPECT_FALSE(UsulSignature(u"[Serbest]"));
  EXPECT_EQ(FindUsul(u"Bilinmez"), nullptr);
  // Aksak: düm, te-ke, düm, tek, tek on the eighths 0 2 3 4 6 8.
  std::vector<int> onsets;
  for (const UsulStroke& s : UsulStrokes(*FindUsul(u"Aksak"))) onsets.push_back(s.offset / 240);
  EXPECT_EQ(onsets, (std::vector<int>{0, 2, 3, 4, 6, 8}));
}

TEST(ScoreMarks, Kinds) {
  const ScoreMark meter = ParseMark(u"§10/8 Kapalı Curcuna =120");
  EXPECT_EQ(meter.kind, MarkKind::Meter);
  EXPECT_EQ(meter.time, (TimeSignature{10, 8}));
  EXPECT_EQ(meter.usul, u"Kapalı Curcuna");
  EXPECT_EQ(meter.tempo, 120);
  EXPECT_EQ(MeterMarkText(meter.time, meter.usul, meter.tempo), u"§10/8 Kapalı Curcuna =120");
  EXPECT_EQ(ParseMark(u"§6/8").usul, u"");
  EXPECT_EQ(ParseMark(u"§6/8 =90").tempo, 90);
  EXPECT_EQ(ParseMark(u"§D.C. al Fine").jump, JumpWord::DaCapoAlFine);
  EXPECT_EQ(ParseMark(u"§To Coda").jump, JumpWord::ToCoda);
  // A D.C. or D.S. that takes the repeats again; no other word takes them.
  EXPECT_EQ(ParseMark(u"§D.S. al Coda tekrarlarla").jump, JumpWord::DalSegnoAlCoda);
  EXPECT_EQ(ParseMark(u"§Fine tekrarlarla").kind, MarkKind::Section);
  EXPECT_EQ(ParseMark(u"§Teslim").kind, MarkKind::Section);
  // Not a time signature the dialog takes, or a tempo out of range: a section text.
  for (const char16_t* text : {u"§100/4", u"§0/4", u"§4/4 =10", u"§4/x"})
    EXPECT_EQ(ParseMark(text).kind, MarkKind::Section) << std::u16string(text).size();
  EXPECT_EQ(ParseMark(u"1. Hane").kind, MarkKind::None);
  EXPECT_EQ(MarkBracket(u"§9/8"), u"[§9/8\"]");
}

TEST(Measures, MarkIsOneEventWithItsClose) {
  const Music music = Read(u"4S[§9/8 Aksak\"]4L]");
  ASSERT_EQ(music.events.size(), 4u);
  EXPECT_EQ(music.events[1].kind, EventKind::Mark);
  EXPECT_EQ(music.events[1].last, 15);  // its own "]"
  EXPECT_EQ(music.events[3].kind, EventKind::BracketClose);
}

struct CheckCase {
  std::u16string text;
  std::string findings;  // BarFindingText of each, "; " between
};

TEST(BarCheck, GoodAndBadBars) {
  const std::vector<CheckCase> cases = {
      {u"4S4S4S4S/4S4S4S4S!", ""},
      {u"4S/4S4S4S4S/4S4S4S", ""},                        // pickup and short last bar
      {u"4S4S4S4S4S4S4S4S/4S4S4S4S", "ölçü 1: 8/4 var, 4/4 olmalı"},
      {u"4S4S4S4S/4S4S4S/4S4S4S4S", "ölçü 2: 3/4 var, 4/4 olmalı"},
      {u"4S4S4S0L8S8S/4S", ""},                             // grace notes excepted
      {u"(8S8S8S3(8S8S8S3(8S8S8S3(8S8S8S3/4S", ""},        // triplets
      {u"2S.4S/4S4S4S7S7S/4S", "ölçü 2: 7/8 var, 4/4 olmalı"},
      {u"4S4S4S4S/[§9/8\"]8S8S8S8S8S8S8S8S8S/8S8S8S8S8S8S8S8S/4S", "ölçü 3: 8/8 var, 9/8 olmalı"},
      // A mark after the bar's notes counts from the next bar.
      {u"4S4S4S4S[§3/4\"]/4S4S4S/4S4S4S4S/4S", "ölçü 3: 4/4 var, 3/4 olmalı"},
      {u"4S4S//4S4S4S4S", ""},                             // an empty bar is no bar
  };
  for (const CheckCase& c : cases) {
    std::string got;
    for (const Measure& m : BarsThatDoNotAddUp(Measures(Read(c.text), {4, 4}, u"")))
      got += (got.empty() ? "" : "; ") + BarFindingText(m);
    EXPECT_EQ(got, c.findings) << std::string(c.text.begin(), c.text.end());
  }
}

// The editor's check after every key follows what a bar's length depends
// on: the text and the time signature.
TEST(BarCheck, FollowsTheTextTheTimeAndTheUsul) {
  interchange::BarCheck check;
  Document doc;
  doc.TimeSignature = {3, 4};
  doc.ScoreText = u"4S4S4S/4S4S4S/4S";
  EXPECT_TRUE(check.Findings(doc).empty());
  doc.CursorPos = 3;  // the caret moved: nothing to read again
  EXPECT_TRUE(check.Findings(doc).empty());
  doc.ScoreText = u"4S4S4S/4S4S/4S";
  ASSERT_EQ(check.Findings(doc).size(), 1u);
  EXPECT_EQ(BarFindingText(check.Findings(doc).front()), "ölçü 2: 2/4 var, 3/4 olmalı");
  doc.TimeSignature = {2, 4};
  ASSERT_EQ(check.Findings(doc).size(), 1u);
  EXPECT_EQ(check.Findings(doc).front().number, 1);
  doc.ScoreText = u"4S4S/4S4S/4S";
  EXPECT_TRUE(check.Findings(doc).empty());
}

TEST(Measures, UsulAndTempoInForce) {
  const Music music = Read(u"8S8S8S8S8S8S8S8S8S/[§10/8 Aksaksemai =120\"]8S8S8S8S8S8S8S8S8S8S/[§9/8\"]4S/[§4/4\"]4S");
  const std::vector<Measure> bars = Measures(music, {9, 8}, u"Aksak");
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(bars[0].usul, u"Aksak");
  EXPECT_FALSE(bars[0].changes);
  EXPECT_EQ(bars[1].usul, u"Aksaksemai");
  EXPECT_EQ(bars[1].tempo, 120);
  EXPECT_TRUE(bars[1].changes);
  EXPECT_EQ(bars[2].usul, u"");        // 9/8 is not Aksaksemai's signature
  EXPECT_EQ(bars[3].time, (TimeSignature{4, 4}));
  EXPECT_EQ(BeatsText(2160, 8), "9/8");
  EXPECT_EQ(BeatsText(2040, 8), "17/16");
  EXPECT_EQ(BeatsText(320, 4), "2/12");  // a triplet quarter
}

}  // namespace
}  // namespace ulvo::music
