// The measure layout ("Dizim=olcu"): lines broken at bar lines (a bar wider
// than a line at a beat), never between an accidental or a grace note and
// its note, inside a beam group or a triplet, nor before a lone last bar
// line; notes spaced by their value; every line but the last spread to the
// staff's right end. Checked on the layout's data for a table of small
// scores and for random scores of a seeded generator; then the caret and the
// keys that move it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <tuple>

#include "commands/LayoutChoice.h"
#include "edit/Editor.h"
#include "music/Measures.h"
#include "music/ReadMusic.h"
#include "render/FontMetrics.h"
#include "render/PageGeometry.h"
#include "score/TokenSteps.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo::testing {
namespace {

constexpr float Reach = 30;  // how near the staff's end a spread line's last ink stands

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

PageLayout OnPaper(const Document& doc) {
  LayoutOptions paper;
  paper.Medium = Medium::Paper;
  return LayOut(doc, paper);
}

int SystemOf(const WalkState& walk, int page, float baseLine) {
  for (std::size_t k = 0; k < walk.Systems.size(); ++k)
    if (walk.Systems[k].Page == page && walk.Systems[k].BaseLine == baseLine) return static_cast<int>(k);
  return -1;
}

// Every token that takes room, with the system the walk put it on and its x.
struct Placed {
  int end = 0;  // the token's last text position
  int system = 0;
  float x = 0;
};
std::vector<Placed> SlotTokens(const Document& doc, const PageLayout& page) {
  std::vector<Placed> out;
  const std::u16string_view text = doc.ScoreText;
  for (int p = 0; p < doc.Length();) {
    const int from = p;
    BirAdimSaga(text, p);
    if (!TakesASlot(doc.At(p)) || OpensBracketText(text, from)) continue;
    const Caret& c = page.walk.CaretPlaces[static_cast<std::size_t>(p)];
    out.push_back({p, SystemOf(page.walk, c.Page, c.CaretY), c.CaretX});
  }
  return out;
}

// The right end of the ink of each system: lines (staff lines aside) and
// circles, each given to the system whose staff lies nearest.
std::map<int, float> InkRight(const PageLayout& page) {
  std::map<int, float> right;
  for (const PaintItem& item : page.items) {
    if (item.kind != PaintItem::Kind::Line && item.kind != PaintItem::Kind::Circle) continue;
    if (item.kind == PaintItem::Kind::Line && item.y1 == item.y2 && item.x1 == page::StaffLeft && item.x2 == page::StaffRight)
      continue;
    const float y = item.kind == PaintItem::Kind::Line ? (item.y1 + item.y2) / 2 : item.y1;
    int system = -1;
    float nearest = 1e9f;
    for (std::size_t k = 0; k < page.walk.Systems.size(); ++k) {
      const SystemPlace& s = page.walk.Systems[k];
      if (s.Page != item.page) continue;
      const float d = std::fabs(y - (s.BaseLine - 660));
      if (d < nearest) nearest = d, system = static_cast<int>(k);
    }
    const float x = item.kind == PaintItem::Kind::Line ? std::max(item.x1, item.x2) : item.x1 + item.radius;
    right[system] = std::max(right[system], x);
  }
  return right;
}

bool IsTimed(const Document& doc, int p) { return IsPitchLetter(doc.At(p)) || doc.At(p) == RestSign; }

// The bar around position p, laid out alone, takes more than one line.
bool BarWiderThanALine(const Document& doc, int p) {
  int from = p, to = p + 1;
  while (from > 1 && !IsBarSymbol(doc.At(from - 1))) --from;
  while (to <= doc.Length() && !IsBarSymbol(doc.At(to))) ++to;
  Document alone = doc;
  alone.ScoreText = doc.ScoreText.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
  return LayOut(alone, {}).walk.Systems.size() > 1;
}

// Ticks written from the start of the bar around p to the end of the note or
// rest whose token ends at p (grace notes take none).
int TicksIntoBar(const Document& doc, int p) {
  const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
  int ticks = 0;
  for (const music::Event& e : m.events) {
    if (e.kind == music::EventKind::Bar) ticks = 0;
    if ((e.kind == music::EventKind::Note || e.kind == music::EventKind::Rest) && !e.grace) ticks += e.duration;
    if (e.last >= p && (e.kind == music::EventKind::Note || e.kind == music::EventKind::Rest)) return ticks;
  }
  return ticks;
}

// What every measured page holds, whatever the score.
void CheckMeasured(const Document& doc) {
  const PageLayout page = OnPaper(doc);
  ASSERT_FALSE(page.PageFull());
  const std::vector<Placed> slots = SlotTokens(doc, page);
  ASSERT_FALSE(slots.empty());
  const int lastSystem = slots.back().system;
  EXPECT_EQ(lastSystem + 1, static_cast<int>(page.walk.Systems.size()));
  for (std::size_t k = 0; k + 1 < slots.size(); ++k) {
    const Placed& a = slots[k];
    const Placed& b = slots[k + 1];
    SCOPED_TRACE("between positions " + std::to_string(a.end) + " and " + std::to_string(b.end));
    if (a.system == b.system) {
      EXPECT_LT(a.x, b.x);
      continue;
    }
    EXPECT_EQ(b.system, a.system + 1);
    // A line begins at the first slot after the clef and key (or a change
    // of time signature there).
    if (doc.ScoreText.find(BracketOpen, static_cast<std::size_t>(a.end)) > static_cast<std::size_t>(b.end)) {
      EXPECT_EQ(b.x, page::FirstSlotX(doc.KeySignature.Count()));
    }
    // Never between an accidental, a grace note or a repeat's start and
    // what follows, nor before a dot.
    EXPECT_FALSE(IsAccidental(doc.At(a.end)));
    EXPECT_FALSE(IsPitchLetter(doc.At(a.end)) && doc.At(a.end - 1) == u'0');
    EXPECT_NE(doc.At(a.end), u'{');
    EXPECT_NE(doc.At(b.end), DotSign);
    const bool atBar = IsBarSymbol(doc.At(a.end)) || doc.At(b.end) == u'{';
    if (!atBar) {
      EXPECT_TRUE(BarWiderThanALine(doc, a.end));
      const int beat = 4 * music::TicksPerQuarter / doc.TimeSignature.BeatUnit;
      EXPECT_EQ(TicksIntoBar(doc, a.end) % beat, 0);
    }
  }
  // The last line holds a note or rest: the last bar line never stands alone.
  EXPECT_TRUE(std::any_of(slots.begin(), slots.end(),
                          [&](const Placed& s) { return s.system == lastSystem && IsTimed(doc, s.end); }));
  // Spread lines end at the staff's end, the last where its notes end.
  const std::map<int, float> right = InkRight(page);
  for (const auto& [line, x] : right) {
    const int system = line;  // a copy the lambda below can take (clang 14)
    SCOPED_TRACE("system " + std::to_string(system));
    EXPECT_LE(x, page::StaffRight + Reach);
    const auto lastOnIt = std::find_if(slots.rbegin(), slots.rend(), [&](const Placed& s) { return s.system == system; });
    if (system == lastSystem || lastOnIt == slots.rend()) continue;
    // A line broken inside a bar ends with its last note's room.
    EXPECT_GE(x, page::StaffRight - (IsBarSymbol(doc.At(lastOnIt->end)) ? Reach : 3000));
  }
  // Notes spaced by value: on one line a longer note never has less room
  // than a shorter one (each followed by the next note).
  const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
  std::map<int, int> valueAt;  // letter position -> ticks, plain notes only
  for (const music::Event& e : m.events)
    if (e.kind == music::EventKind::Note && !e.grace && e.dots == 0 && e.last == e.first + 1) valueAt[e.last] = e.duration;
  std::vector<std::pair<int, float>> rooms;  // per system: (ticks, room)
  for (std::size_t k = 0; k + 1 < slots.size(); ++k) {
    if (slots[k].system != slots[k + 1].system || !valueAt.count(slots[k].end) || !IsTimed(doc, slots[k + 1].end)) continue;
    rooms.push_back({valueAt[slots[k].end] * 1000 + slots[k].system, slots[k + 1].x - slots[k].x});
  }
  for (const auto& [a, roomA] : rooms)
    for (const auto& [b, roomB] : rooms)
      if (a % 1000 == b % 1000 && a / 1000 > b / 1000) {
        EXPECT_GE(roomA, roomB - 1) << a / 1000 << " vs " << b / 1000;
      }
}

TEST(MeasureLayout, SmallScoresBreakAtBarsAndSpreadToTheStaffsEnd) {
  const struct {
    const char* name;
    std::u16string text;
    TimeSignature time;
    std::u16string usul;
    int systems;  // 0: not counted
  } cases[] = {
      {"quarters in 4/4, five bars a line, a last short line", Repeat(u"4S4L4T4d/", 10) + u"4S4L4T4d!", {4, 4}, {}, 3},
      {"a lone final bar line joins the bar before it", Repeat(u"4S4L4T4d/", 4) + u"!", {4, 4}, {}, 0},
      {"eighths, sixteenths, dots, rests, accidentals and a grace note in aksak",
       Repeat(u"8S8L#8T8d8r8d4.T/7S7L7T7d'8S8L4?8?4T./0r8d8T8L8S4L4.S/", 6), {9, 8}, u"Aksak", 0},
      {"a repeat starts a line, endings over its bar lines",
       Repeat(u"4S4L4T4d/", 3) + u"{4S4L4T4d/4S2L.}" + u"[1.\"4S4L2T}]" + u"[2.\"2S2L]!", {4, 4}, {}, 0},
      {"a bar wider than a line breaks at a beat", Repeat(u"7S7L7T7d'", 12) + u"/" + Repeat(u"8S8L4T", 4) + u"!",
       {12, 4}, {}, 0},
      {"devrikebir bars with triplets", Repeat(u"(8S8L8T3" u"4d2r" u"8S8L4T" u"4d4r4m" u"2f.4m", 3) + u"/" +
       Repeat(u"4S", 28) + u"!", {28, 4}, u"Devrikebir", 0},
      {"a change of time signature and a section mark", Repeat(u"4S4L4T/", 5) + u"[\u00a76/8\"]" + u"[\u00a7Teslim\"]" +
       Repeat(u"8S8L8T8d8r8m/", 6) + u"!", {3, 4}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Document doc = Measured(c.text, c.time, c.usul);
    CheckMeasured(doc);
    if (c.systems > 0) {
      EXPECT_EQ(static_cast<int>(OnPaper(doc).walk.Systems.size()), c.systems);
    }
  }
}

TEST(MeasureLayout, AKeySignatureMovesEveryLinesFirstNote) {
  Document doc = Measured(Repeat(u"#4F4L4T4d/", 12) + u"!");
  doc.KeySignature.Last = 1;
  doc.KeySignature.Accidental = {8, 8};
  doc.KeySignature.Pitch = {11, 14};
  doc.UpdateLineSlots();
  CheckMeasured(doc);
}

// A score of its own, written beat by beat as music is: bars that add up,
// each pulse of the lower number held by a longer note or split into
// eighths, sixteenths, a dotted pair or a triplet, a beam break between
// pulses; random pitches, accidentals, rests and grace notes; in one of a
// few usuls, some with bars wider than a line.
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
  const int pulse = 4 * music::TicksPerQuarter / meter.time.BeatUnit;
  std::u16string text;
  const auto note = [&](int ticks) {
    if (pick(8) == 0) text += accidentals[static_cast<std::size_t>(pick(6))];
    if (pick(12) == 0) text += u"0" + std::u16string(1, letters[static_cast<std::size_t>(pick(11))]);
    const std::u16string& value = written.at(ticks);
    text += value.front();
    text += pick(9) == 0 ? RestSign : letters[static_cast<std::size_t>(pick(11))];
    text += value.substr(1);
  };
  const int bars = 4 + pick(20);
  for (int b = 0; b < bars; ++b) {
    for (int left = meter.time.Beats; left > 0;) {
      // A note over whole pulses, or one pulse split.
      const int span = 1 + pick(std::min(left, 4));
      if (span > 1 && written.count(span * pulse)) {
        note(span * pulse);
        left -= span;
      } else if (pulse == 480 && pick(5) == 0) {
        text += u"(8" + std::u16string(1, letters[static_cast<std::size_t>(pick(11))]) + u"8S8L3";
        left -= 1;
      } else {
        // In quarters of the pulse; a split with a value not written here
        // (a thirty-second) gives the whole pulse to one note.
        static const std::vector<std::vector<int>> splits = {{4}, {2, 2}, {1, 1, 2}, {1, 1, 1, 1}, {3, 1}, {2, 1, 1}};
        const std::vector<int>& split = splits[static_cast<std::size_t>(pick(static_cast<int>(splits.size())))];
        const bool writable = std::all_of(split.begin(), split.end(), [&](int q) { return written.count(pulse * q / 4) > 0; });
        for (int q : writable ? split : std::vector<int>{4}) note(pulse * q / 4);
        left -= 1;
      }
      if (left > 0) text += BeamBreak;
    }
    text += b + 1 < bars ? u'/' : u'!';
  }
  return Measured(text, meter.time, meter.usul);
}

TEST(MeasureLayout, RandomScoresKeepEveryRule) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const Document doc = RandomScore(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + std::string(doc.ScoreText.begin(), doc.ScoreText.end()));
    CheckMeasured(doc);
  }
}

// The beamed groups as the walk left them: a group's first duration digit
// holds its number of notes (times the stem direction), a lone flagged
// note 1. Each group as the indices of its notes among the score's events.
std::vector<std::vector<std::size_t>> BeamGroupsOf(const music::Music& m, const WalkState& walk) {
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t e = 0; e < m.events.size(); ++e) {
    const music::Event& ev = m.events[e];
    if (ev.kind != music::EventKind::Note || ev.grace || !IsIn(ev.digit, u"8756")) continue;
    const int count = std::abs(walk.Stem(ev.first));
    if (count == 0) continue;
    std::vector<std::size_t> group;
    for (std::size_t k = e; k < m.events.size() && static_cast<int>(group.size()) < count; ++k)
      if (m.events[k].kind == music::EventKind::Note && !m.events[k].grace) group.push_back(k);
    groups.push_back(group);
  }
  return groups;
}

// Per event: the beat of its bar its onset lies in, for beats ending at the
// given ticks of every bar.
std::vector<int> BeatOfEvents(const music::Music& m, const std::vector<int>& beatEnds) {
  std::vector<int> beat(m.events.size(), -1);
  int ticks = 0, bar = 0;
  for (std::size_t e = 0; e < m.events.size(); ++e) {
    const music::Event& ev = m.events[e];
    if (ev.kind == music::EventKind::Bar) ticks = 0, ++bar;
    if ((ev.kind != music::EventKind::Note && ev.kind != music::EventKind::Rest) || ev.grace) continue;
    const auto within = std::upper_bound(beatEnds.begin(), beatEnds.end(), ticks) - beatEnds.begin();
    beat[e] = bar * 1000 + static_cast<int>(within);
    ticks += ev.duration;
  }
  return beat;
}

// No beam joins two notes of different beats, unless the later one goes on
// a triplet: the text joins those.
void CheckBeamsKeepToBeats(const Document& doc, const std::vector<int>& beatEnds) {
  const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
  const std::vector<int> beat = BeatOfEvents(m, beatEnds);
  for (const std::vector<std::size_t>& group : BeamGroupsOf(m, OnPaper(doc).walk)) {
    for (std::size_t k = 1; k < group.size(); ++k) {
      const music::Event& b = m.events[group[k]];
      SCOPED_TRACE("beam to position " + std::to_string(b.first));
      if (b.triplet && !b.groupFirst) continue;
      EXPECT_EQ(beat[group[k - 1]], beat[group[k]]);
      // A beam break typed between them would have ended the group.
      const std::u16string_view between =
          std::u16string_view(doc.ScoreText).substr(static_cast<std::size_t>(m.events[group[k - 1]].last),
                                                    static_cast<std::size_t>(b.first - m.events[group[k - 1]].last));
      EXPECT_EQ(between.find(BeamBreak), std::u16string_view::npos);
    }
  }
}

std::vector<int> EveryBeat(int beats, int unit) {
  std::vector<int> ends;
  for (int k = 1; k <= beats; ++k) ends.push_back(k * 4 * music::TicksPerQuarter / unit);
  return ends;
}
std::vector<int> InEighths(std::vector<int> ends) {
  for (int& e : ends) e *= music::TicksPerQuarter / 2;
  return ends;
}

TEST(MeasureLayout, BeamsGroupByTheBeatsOfTheUsulOrTheTimeSignature) {
  const struct {
    const char* name;
    std::u16string text;
    std::pair<TimeSignature, std::u16string> meter;  // and usul
    std::vector<int> sizes;  // notes of each beam group in order, 1 a flagged note
    std::vector<int> beatEnds;
  } cases[] = {
      {"4/4 by the quarter", u"8S8L8T8d8r8m8f8s/", {{4, 4}, {}}, {2, 2, 2, 2}, EveryBeat(4, 4)},
      {"2/4 sixteenths by the quarter", u"7S7L7T7d7r7m7f7s/", {{2, 4}, {}}, {4, 4}, EveryBeat(2, 4)},
      {"6/8 by the dotted quarter", u"8S8L8T8d8r8m/", {{6, 8}, {}}, {3, 3}, InEighths({3, 6})},
      {"yürüksemai 3+3", u"8S8L8T8d8r8m/", {{6, 8}, u"Yürüksemai"}, {3, 3}, InEighths({3, 6})},
      {"12/8 in four threes", Repeat(u"8S", 12) + u"/", {{12, 8}, {}}, {3, 3, 3, 3}, InEighths({3, 6, 9, 12})},
      {"aksak 2+2+2+3", u"8S8L8T8d8r8m8f8s8l/", {{9, 8}, u"Aksak"}, {2, 2, 2, 3}, InEighths({2, 4, 6, 9})},
      {"evfer 2+2+3+2", u"8S8L8T8d8r8m8f8s8l/", {{9, 8}, u"Evfer"}, {2, 2, 3, 2}, InEighths({2, 4, 7, 9})},
      {"aksaksemai 3+2+2+3", Repeat(u"8S", 10) + u"/", {{10, 8}, u"Aksaksemai"}, {3, 2, 2, 3},
       InEighths({3, 5, 7, 10})},
      {"7/8 without an usul 2+2+3", u"8S8L8T8d8r8m8f/", {{7, 8}, {}}, {2, 2, 3}, InEighths({2, 4, 7})},
      {"5/8 without an usul 2+3", u"8S8L8T8d8r/", {{5, 8}, {}}, {2, 3}, InEighths({2, 5})},
      {"ağıraksak 9/4 by the quarter within its groups", Repeat(u"8S8L", 9) + u"/", {{9, 4}, u"Ağıraksak"},
       std::vector<int>(9, 2), EveryBeat(9, 4)},
      {"a typed beam break still breaks a beat", u"8S'8L7T7d8r/", {{2, 4}, {}}, {1, 1, 3}, EveryBeat(2, 4)},
      {"a dotted pair is one beat", u"8S.7L8T8d/", {{2, 4}, {}}, {2, 2}, EveryBeat(2, 4)},
      {"a note across the beat stands alone", u"8S4L8T/", {{2, 4}, {}}, {1, 1}, EveryBeat(2, 4)},
      {"an accidental and a grace note go with the beat they begin", u"8S8L#0r8T8d/", {{2, 4}, {}}, {2, 2},
       EveryBeat(2, 4)},
      {"a slur opened on a beat's first note", u"8S8L(8T8d)/", {{2, 4}, {}}, {2, 2}, EveryBeat(2, 4)},
      {"a triplet across the beat is joined by the text", u"8S(8L8T8d38r/", {{2, 4}, {}}, {4, 1}, EveryBeat(2, 4)},
      {"a pickup bar counts from its end", u"8S8L8T/8d8r8m8f/", {{2, 4}, {}}, {1, 2, 2, 2}, EveryBeat(2, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Document doc = Measured(c.text, c.meter.first, c.meter.second);
    const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
    std::vector<int> sizes;
    for (const auto& group : BeamGroupsOf(m, OnPaper(doc).walk)) sizes.push_back(static_cast<int>(group.size()));
    EXPECT_EQ(sizes, c.sizes);
    if (c.name != std::string("a pickup bar counts from its end")) CheckBeamsKeepToBeats(doc, c.beatEnds);
  }
  // The slot layout keeps its groups: a run of flagged notes up to six.
  Document slots = Measured(u"8S8L8T8d8r8m8f8s/");
  slots.Extension.MeasureLayout = false;
  const music::Music m = music::ReadMusic(slots.ScoreText, slots.KeySignature, {}, {});
  EXPECT_EQ(BeamGroupsOf(m, OnPaper(slots).walk).front().size(), 6u);
}

TEST(MeasureLayout, RandomScoresWithoutBeamBreaksBeamByTheBeat) {
  const std::map<std::u16string, std::vector<int>> usulBeats = {
      {u"Aksak", InEighths({2, 4, 6, 9})}, {u"Yürüksemai", InEighths({3, 6})}, {u"Aksaksemai", InEighths({3, 5, 7, 10})}};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    Document doc = RandomScore(seed);
    std::erase(doc.ScoreText, BeamBreak);
    doc.UpdateLineSlots();
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + std::string(doc.ScoreText.begin(), doc.ScoreText.end()));
    const auto known = usulBeats.find(doc.Extension.Usul);
    CheckBeamsKeepToBeats(doc, known != usulBeats.end() ? known->second
                                                        : EveryBeat(doc.TimeSignature.Beats, doc.TimeSignature.BeatUnit));
    CheckMeasured(doc);
  }
}

// A beam on paper and the stems that end on it.
struct DrawnBeam {
  float dx = 0, dy = 0;
  std::vector<float> stems;  // lengths
};
std::vector<DrawnBeam> FullBeams(const PageLayout& page) {
  const PenWidths paper = PenWidths::Printer();
  std::vector<DrawnBeam> beams;
  for (const PaintItem& b : page.items) {
    if (b.kind != PaintItem::Kind::Line || b.attributes.drawWidth != paper.BeamWidth || b.x1 == b.x2) continue;
    DrawnBeam beam{b.x2 - b.x1, b.y2 - b.y1, {}};
    for (const PaintItem& s : page.items) {
      if (s.kind != PaintItem::Kind::Line || s.x1 != s.x2 || s.attributes.drawWidth != paper.NoteWidth) continue;
      for (const auto& [x, y] : {std::pair{b.x1, b.y1}, std::pair{b.x2, b.y2}})
        if (std::fabs(s.x1 - x) < 1 && (std::fabs(s.y1 - y) < 1 || std::fabs(s.y2 - y) < 1))
          beam.stems.push_back(std::fabs(s.y2 - s.y1));
    }
    if (beam.stems.size() == 2) beams.push_back(beam);  // a full beam, not a partial one
  }
  return beams;
}

TEST(MeasureLayout, BeamsRiseAtMostAStaffSpaceAndKeepTheirStems) {
  constexpr float StaffSpace = 120;
  const struct {
    const char* name;
    std::u16string beat;
    TimeSignature time;
    float rise;  // < 0: any up to a staff space
  } cases[] = {
      {"a two-note leap up", u"8D8s", {2, 4}, StaffSpace},
      {"a two-note leap down", u"8s8D", {2, 4}, StaffSpace},
      {"the widest leap", u"8Q8x", {2, 4}, StaffSpace},
      {"sixteenths leaping", u"7D7s7D7s", {2, 4}, -1},
      {"a step", u"8S8L", {2, 4}, 60},
      {"equal notes lie flat", u"8S8S", {2, 4}, 0},
      {"a leap of three in 6/8", u"8D8m8D", {6, 8}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool fixedSlope : {false, true}) {
      LayoutOptions paper;
      paper.Medium = Medium::Paper;
      paper.BeamSlopeFixed = fixedSlope;
      const PageLayout page = LayOut(Measured(Repeat(c.beat, 2) + u"/", c.time), paper);
      const std::vector<DrawnBeam> beams = FullBeams(page);
      ASSERT_FALSE(beams.empty());
      for (const DrawnBeam& b : beams) {
        EXPECT_LE(std::fabs(b.dy), StaffSpace + 0.5f) << b.dx;
        if (c.rise >= 0 && !fixedSlope) {
          EXPECT_NEAR(std::fabs(b.dy), c.rise, 0.5f);
        }
        // Every stem at least three staff spaces: no head runs into its beam.
        for (const float stem : b.stems) EXPECT_GE(stem, 3 * StaffSpace);
      }
    }
  }
}

// The box an ink item covers on its page (an arc: its whole circle across,
// its curve up and down; a text: its advance and its font's height).
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  int page = 1;
  bool Meets(const Box& o) const {
    return page == o.page && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};
Box DrawnBox(const PageLayout& laid, const PaintItem& item) {
  const InkExtent e = ExtentOf(item);
  Box b{std::min(item.x1, item.x2), e.top, std::max(item.x1, item.x2), e.bottom, item.page};
  if (item.kind == PaintItem::Kind::Circle) {
    b.left = item.x1 - item.radius;
    b.right = item.x1 + item.radius;
  } else if (item.kind == PaintItem::Kind::Arc) {
    // The curve itself: its ends, and its left or right end where it passes.
    const SemiAxes axes = EllipseAxes(item.radius, item.aspect);
    const double from = item.start, to = item.start + ArcSpan(item.start, item.end);
    constexpr double Turn = 2 * 3.14159265358979323846;
    const auto passes = [&](double angle) { return angle + Turn * std::ceil((from - angle) / Turn) <= to; };
    const double high = passes(0) ? 1 : std::max(std::cos(from), std::cos(to));
    const double low = passes(Turn / 2) ? -1 : std::min(std::cos(from), std::cos(to));
    b.left = static_cast<float>(item.x1 + axes.a * low);
    b.right = static_cast<float>(item.x1 + axes.a * high);
  } else if (item.kind == PaintItem::Kind::Text) {
    b.left = item.attributes.currentX;
    b.right = b.left + font::TextWidth(laid.texts[static_cast<std::size_t>(item.text)], item.attributes.fontSize);
  }
  return b;
}
// The boxes of every text of the page whose text satisfies `which`, and of
// all other ink.
struct DrawnBoxes {
  std::vector<std::pair<std::u16string, Box>> texts;
  std::vector<Box> others;
};
template <typename Which>
DrawnBoxes SplitInk(const PageLayout& laid, Which which) {
  DrawnBoxes out;
  for (const PaintItem& item : laid.items) {
    if (!IsInk(item)) continue;
    const Box box = DrawnBox(laid, item);
    if (item.kind == PaintItem::Kind::Text && which(laid.texts[static_cast<std::size_t>(item.text)], item))
      out.texts.push_back({laid.texts[static_cast<std::size_t>(item.text)], box});
    else
      out.others.push_back(box);
  }
  return out;
}

TEST(MeasureLayout, EveryLineButTheFirstShowsTheNumberOfItsFirstBar) {
  std::vector<Document> scores = {
      Measured(Repeat(u"4S4L4T4d/", 30) + u"!"),
      Measured(Repeat(u"8S8L#8T8d8r8d4.T/", 20) + u"!", {9, 8}, u"Aksak"),
      Measured(Repeat(u"7S7L7T7d", 24) + u"/" + Repeat(u"4S4L4T/", 6) + u"!", {24, 4}),  // a line begins inside a bar
  };
  for (unsigned seed = 1; seed <= 20; ++seed) scores.push_back(RandomScore(seed));
  for (const Document& doc : scores) {
    SCOPED_TRACE(std::string(doc.ScoreText.begin(), doc.ScoreText.end()));
    const PageLayout laid = OnPaper(doc);
    const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
    const std::vector<music::Measure> bars = music::Measures(m, doc.TimeSignature, doc.Extension.Usul);
    const DrawnBoxes ink = SplitInk(laid, [](const std::u16string&, const PaintItem& item) {
      return item.attributes.currentX == page::StaffLeft && item.attributes.fontSize < page::BracketFontSize;
    });
    const std::vector<Placed> slots = SlotTokens(doc, laid);
    for (std::size_t k = 0; k < laid.walk.Systems.size(); ++k) {
      SCOPED_TRACE("system " + std::to_string(k));
      const SystemPlace& system = laid.walk.Systems[k];
      std::vector<std::u16string> numbers;
      for (const auto& [text, box] : ink.texts)
        if (box.page == system.Page && box.bottom < system.BaseLine - 900 && box.top > system.BaseLine - 1800) {
          numbers.push_back(text);
          // Clear of every other ink: the clef below it, marks beside it.
          for (const Box& other : ink.others) EXPECT_FALSE(box.Meets(other)) << other.left << " " << other.top;
        }
      if (k == 0) {
        EXPECT_TRUE(numbers.empty());
        continue;
      }
      const auto first = std::find_if(slots.begin(), slots.end(), [&](const Placed& p) { return p.system == static_cast<int>(k); });
      ASSERT_NE(first, slots.end());
      const auto bar = std::find_if(bars.begin(), bars.end(), [&](const music::Measure& b) { return b.last >= first->end; });
      ASSERT_NE(bar, bars.end());
      const std::string want = std::to_string(bar->number);
      EXPECT_EQ(numbers, std::vector<std::u16string>{std::u16string(want.begin(), want.end())});
    }
  }
}

TEST(MeasureLayout, ATimeSignatureStandsClearOfTheKeyBeforeItAndTheNoteAfterIt) {
  constexpr float Clear = 60;  // half a staff space at least on either side
  const std::u16string change = u"[\u00a710/8\"]" + Repeat(u"8S", 10) + u"/[\u00a73/4\"]4S4L4T/";
  const struct {
    const char* name;
    std::u16string text;
    TimeSignature time;
    int keyEntries;
  } cases[] = {
      {"4/4", u"4S4L4T4d/!", {4, 4}, 0},
      {"9/8 before a sharp", u"#8S8L8T8d8r8m8f8s8l/!", {9, 8}, 2},
      {"10/8 before a high note", u"8x8L8T8d8r8m8f8s8l8S/!", {10, 8}, 2},
      {"10/8 after four accidentals", u"#8S8L8T8d8r8m8f8s8l8S/!", {10, 8}, 4},
      {"12/8 before a low note", u"8Q8L8T8d8r8m8f8s8l8S8S8S/!", {12, 8}, 1},
      {"3/16", u"7S7L7T/!", {3, 16}, 0},
      {"changes to 10/8 and 3/4, mid-line and at lines' starts", Repeat(change, 6) + u"!", {4, 4}, 2},
      {"changes with accidentals after them", Repeat(u"[\u00a77/8\"]#8S8L8T8d8r8m8f/[\u00a712/8\"]b" + Repeat(u"8x", 12) + u"/", 5) + u"!",
       {4, 4}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc = Measured(c.text, c.time);
    doc.KeySignature.Last = static_cast<int16_t>(c.keyEntries - 1);
    for (int k = 0; k < c.keyEntries; ++k) {
      doc.KeySignature.Accidental[static_cast<std::size_t>(k)] = k % 2 == 0 ? 8 : 3;
      doc.KeySignature.Pitch[static_cast<std::size_t>(k)] = static_cast<int16_t>(11 + k);
    }
    doc.UpdateLineSlots();
    CheckMeasured(doc);
    const PageLayout laid = OnPaper(doc);
    DrawnBoxes ink = SplitInk(laid, [](const std::u16string&, const PaintItem& item) {
      return item.attributes.fontSize == page::TimeFontSize;
    });
    // The staff lines run under everything.
    std::erase_if(ink.others, [](const Box& b) { return b.top == b.bottom && b.left == page::StaffLeft; });
    ASSERT_FALSE(ink.texts.empty());
    for (auto& [text, box] : ink.texts) {
      const std::size_t digits = text.find_first_not_of(u' ');
      box.left += font::TextWidth(std::u16string_view(text).substr(0, digits), page::TimeFontSize);
      Box wider = box;
      wider.left -= Clear;
      wider.right += Clear;
      for (const Box& other : ink.others)
        EXPECT_FALSE(wider.Meets(other)) << std::string(text.begin(), text.end()) << " at " << box.left << "-"
                                         << box.right << ", " << box.top << " meets " << other.left << "-"
                                         << other.right << ", " << other.top << "-" << other.bottom;
    }
  }
}

TEST(MeasureLayout, TheCaretAndTheArrowsFollowTheLayout) {
  TestPage page;
  page.doc = Measured(Repeat(u"8S8L#8T8d4r/", 20) + u"!");
  page.doc.CursorPos = 0;
  Editor editor(page.layout);
  DrawScore(page.layout);
  const WalkState placed = LayOut(page.doc, {}).walk;
  const auto at = [&](int p) { return placed.CaretPlaces[static_cast<std::size_t>(p)]; };
  // Right over every token: the caret where the layout places it.
  while (page.doc.CursorPos < page.doc.Length()) {
    editor.OnKey(KeyRight);
    const Caret want = at(page.doc.CursorPos);
    ASSERT_EQ(page.layout.caret.CaretX, want.CaretX) << page.doc.CursorPos;
    ASSERT_EQ(page.layout.caret.CaretY, want.CaretY) << page.doc.CursorPos;
  }
  // Up and Down go one system, to the token standing nearest across.
  const int end = page.doc.CursorPos;
  editor.OnKey(KeyUp);
  EXPECT_EQ(page.layout.caret.CaretY, at(end).CaretY - page::SystemPitch);
  EXPECT_NEAR(page.layout.caret.CaretX, at(end).CaretX, 500);
  const int beeps = page.platform.beeps;
  EXPECT_EQ(editor.MoveBySystems(-100), static_cast<int>(placed.Systems.size()) - 2);
  EXPECT_EQ(page.layout.caret.CaretY, page::FirstSystemY);
  editor.OnKey(KeyUp);  // none above the first
  EXPECT_EQ(page.platform.beeps, beeps + 1);
  editor.OnKey(KeyDown);
  EXPECT_EQ(page.layout.caret.CaretY, page::FirstSystemY + page::SystemPitch);
  // Left back to the start, each step where the layout places it.
  while (page.doc.CursorPos > 0) {
    editor.OnKey(KeyLeft);
    ASSERT_EQ(page.layout.caret.CaretX, at(page.doc.CursorPos).CaretX) << page.doc.CursorPos;
  }
}

// A slur wider than a line is drawn in parts, as an edition draws it: the
// first runs from its first note to the staff's end, the next from the
// system's first slot to its last note; each part is a flat arc that stays
// within two staff spaces above its highest note, never up into the system
// above.
// Every text above the staff (its calls on one system) keeps clear of all
// other ink of its page: the notes beneath it and the system above.
void ExpectTextsAboveClear(const PageLayout& page) {
  std::map<std::tuple<int, int, float>, std::vector<std::size_t>> texts;  // (group, page, base line) -> calls
  std::vector<bool> aboveStaff(page.items.size(), false);
  for (const AboveStaffSpan& span : page.walk.AboveStaff)
    for (std::size_t i = span.From; i < span.To; ++i) {
      texts[{span.Group, span.Page, span.BaseLine}].push_back(i);
      aboveStaff[i] = true;
    }
  ASSERT_FALSE(texts.empty());
  for (const auto& [key, calls] : texts) {
    const auto& [group, onPage, baseLine] = key;
    SCOPED_TRACE("the text at " + std::to_string(group) + " on the system at " + std::to_string(baseLine));
    for (const std::size_t t : calls) {
      const PaintItem& text = page.items[t];
      if (!IsInk(text)) continue;
      const Box box = DrawnBox(page, text);
      for (std::size_t i = 0; i < page.items.size(); ++i) {
        const PaintItem& item = page.items[i];
        if (!IsInk(item) || std::find(calls.begin(), calls.end(), i) != calls.end()) continue;
        EXPECT_FALSE(box.Meets(DrawnBox(page, item)))
            << "x " << box.left << ".." << box.right << " y " << box.top << ".." << box.bottom << " meets item " << i
            << (aboveStaff[i] ? " (another text above the staff)" : "");
      }
    }
  }
}

TEST(MeasureLayout, TextsAboveTheStaffStandClearOfTheNotesBeneathThem) {
  const struct {
    const char* name;
    std::u16string text;
  } cases[] = {
      {"endings over notes high above the staff",
       Repeat(u"4S4L4T4d/", 3) + u"{4S4L4T4d/4u4v4w4q}" + u"[1.\"4u4v2x}]" + u"[2.\"2w2x]!"},
      {"a section mark, a change of meter with its usul and tempo and a jump over ledger lines",
       Repeat(u"4S4L4T4d/", 2) + u"[\u00a7Meyan\"]4x4q4x4q/[\u00a76/8 Y\u00fcr\u00fcksemai =120\"]8w8x8w8q8x8w/" +
           u"8S8L8T8d8r8m/[\u00a7D.C. al Fine\"]8x8x8x8x8x8x!"},
      {"a long bracket text over beamed high eighths and a slur", std::u16string(u"4S4L/[Nakarat b\u00f6l\u00fcm\u00fc\"8v8w8x8w]") +
           u"(4t4u4v4w)/" + Repeat(u"4S4L4T4d/", 6) + u"!"},
      {"low notes under a system with a mark", Repeat(u"4Q4X4Y4Q/", 6) + u"[\u00a7Teslim\"]" + Repeat(u"4w4x4w4x/", 6) + u"!"},
      {"a bracket still open at the end", u"4S4L4T4d/[S\u00f6z ortas\u0131\"4x4q4x4q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Document doc = Measured(c.text);
    ExpectTextsAboveClear(OnPaper(doc));
    ExpectTextsAboveClear(LayOut(doc, {}));
  }
  // Random scores, their notes raised above the staff, with a section mark
  // after every third bar line and an ending over every fifth bar.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::u16string text;
    int bars = 0;
    for (const char16_t c : RandomScore(seed).ScoreText) {
      const bool bar = IsBarSymbol(c) && c != u'!';
      if (c == u'd' || c == u'r') {
        text += seed % 2 == 0 ? u'w' : u'x';
      } else {
        text += c;
      }
      if (bar && ++bars % 3 == 0) text += u"[\u00a7Hane\"]";
    }
    Document doc = Measured(text, RandomScore(seed).TimeSignature, RandomScore(seed).Extension.Usul);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + std::string(text.begin(), text.end()));
    if (bars < 3) continue;
    ExpectTextsAboveClear(OnPaper(doc));
  }
}

// A first and a second ending rise as one: the second's high notes lift
// both, and their lines stand at one height, as an edition sets them.
TEST(MeasureLayout, EndingsThatFollowEachOtherStandAtOneHeight) {
  const Document doc = Measured(u"{4M4F4S4M/[1.\"4M4F2M}][2.\"4x4q2x]!");
  const PageLayout page = OnPaper(doc);
  std::vector<float> lines;  // the level lines of the two brackets
  for (const AboveStaffSpan& span : page.walk.AboveStaff)
    for (std::size_t i = span.From; i < span.To; ++i) {
      const PaintItem& item = page.items[i];
      if (item.kind == PaintItem::Kind::Line && item.y1 == item.y2) lines.push_back(item.y1);
    }
  ASSERT_GE(lines.size(), 2u);
  EXPECT_LT(lines.front(), page::FirstSystemY - page::BracketLineAbove);
  EXPECT_EQ(*std::min_element(lines.begin(), lines.end()), *std::max_element(lines.begin(), lines.end()));
}

// A jump that ends a passage ("To Coda", "D.S. al Fine") right after a bar
// line, or after the end of an ending there, ends at that line, over the
// bar it closes; "Coda" begins its passage after it. The slot layout keeps
// every jump at its place.
TEST(MeasureLayout, AJumpThatEndsAPassageEndsAtItsBarLine) {
  const std::u16string text = Repeat(u"4S4L4T4d/", 2) + u"[\u00a7To Coda\"]4S4L4T4d/[1.\"4S4L4T4d/]" +
                              u"[\u00a7D.S. al Fine\"][\u00a7Coda\"]4S4L4T4d!";
  for (const bool measured : {true, false}) {
    SCOPED_TRACE(measured ? "measure layout" : "slot layout");
    Document doc = Measured(text);
    doc.Extension.MeasureLayout = measured;
    doc.UpdateLineSlots();
    const PageLayout page = OnPaper(doc);
    int jumps = 0;
    for (const TextPlace& words : page.textBoxes) {
      if (words.kind != TextPlace::Kind::Jump) continue;
      ++jumps;
      const auto bar =
          std::find_if(page.bars.begin(), page.bars.end(), [&](const BarPlace& b) {
            return b.at == words.at - 1 || (b.at == words.at - 2 && doc.At(words.at - 1) == BracketClose);
          });
      const std::u16string& said = page.texts[static_cast<std::size_t>(page.items[words.from].text)];
      SCOPED_TRACE("the jump at " + std::to_string(words.at));
      if (said == u"Coda") {
        EXPECT_EQ(bar, page.bars.end());  // it follows the jump before it
        EXPECT_GT(words.left, page.bars[3].x + 60);
      } else if (measured) {
        ASSERT_NE(bar, page.bars.end());
        EXPECT_NEAR(words.right, bar->x + 60, 1);
      } else {
        ASSERT_NE(bar, page.bars.end());
        EXPECT_NEAR(words.left, bar->x + page::BracketTextDX, 1);
      }
    }
    EXPECT_EQ(jumps, 3);
  }
}

// Scores whose texts above the staff have only the staff beneath them keep
// them where the slot layout puts them: a bracket at its line, a text at
// its top, a mark at its words or its box.
TEST(MeasureLayout, TextsAboveALowStaffStayWhereTheyStand) {
  const Document measured = Measured(u"4M4F4S4M/[\u00a7Meyan\"]4M4F4S4M/4M4F4S4M/[1.\"4M4F2M]/4M4F4S4M!");
  const PageLayout page = OnPaper(measured);
  ASSERT_FALSE(page.walk.AboveStaff.empty());
  for (const AboveStaffSpan& span : page.walk.AboveStaff)
    for (std::size_t i = span.From; i < span.To; ++i) {
      const PaintItem& item = page.items[i];
      const float above = span.BaseLine - ExtentOf(item).top;
      EXPECT_TRUE(above == page::BracketLineAbove || above == page::BracketTextAbove || above == 1250 || above == 1280)
          << "item " << i << " stands " << above << " over its base line";
    }
}

TEST(MeasureLayout, ASlurAcrossALineBreakIsDrawnInParts) {
  const Document doc = Measured(u"4S4L4T(4d/4r4m4f4s/4s4f4m4r/4d4T4L4S/4S4L4T4d/4r4m)4f4s/4d4T4L4S/");
  const PageLayout page = LayOut(doc, {});
  struct End {
    float left, right, top;
  };
  std::vector<End> parts;
  for (const PaintItem& item : page.items) {
    // The clef's arcs and the stems' rounded ends are small.
    if (item.kind != PaintItem::Kind::Arc || item.radius < 400) continue;
    const float left = item.x1 + item.radius * static_cast<float>(std::cos(item.end));
    const float right = item.x1 + item.radius * static_cast<float>(std::cos(item.start));
    const float top = item.y1 - item.radius;  // the arcs stand above: their crown is the circle's top
    parts.push_back({left, right, top});
  }
  // Two strokes a part, one part on each of the two systems, in order.
  ASSERT_EQ(parts.size(), 4u);
  const float firstSlot = page::FirstSlotX(0);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    SCOPED_TRACE(k);
    const bool first = k < 2;
    const float base = page.walk.Systems[first ? 0 : 1].BaseLine;
    if (first) {
      EXPECT_GT(parts[k].right, page::StaffRight - 300);
      EXPECT_GT(parts[k].left, firstSlot + 3 * 300);
    } else {
      EXPECT_LT(parts[k].left, firstSlot);
      EXPECT_LT(parts[k].right, page::StaffRight - 1000);
    }
    // The staff's top line stands 900 above the base line, the highest
    // head, g5, 60 above that.
    EXPECT_GT(parts[k].top, base - 960 - 480 - 60) << "more than two spaces above the highest head";
  }
}

TEST(MeasureLayout, ChoosingItUnderThePageLimitNeedsTheScoreToFit) {
  const struct {
    int bars;
    bool fits;  // the slot layout takes 8 bars a system, the measure layout 4
  } cases[] = {{40, true}, {96, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bars) + " bars");
    Document doc = Measured(Repeat(u"4S4L4T4d/", c.bars));
    doc.Extension.MeasureLayout = false;
    doc.Extension.PageLimit = true;
    EXPECT_FALSE(LayOut(doc, {}).PageFull());
    RecordingPlatform platform;
    EXPECT_EQ(SetMeasureLayout(doc, platform, true, {}), c.fits);
    EXPECT_EQ(doc.Extension.MeasureLayout, c.fits);
    EXPECT_EQ(doc.Modified, c.fits);
    EXPECT_EQ(platform.messages.size(), c.fits ? 0u : 1u);
    if (c.fits) {
      EXPECT_FALSE(LayOut(doc, {}).PageFull());
    }
  }
}

}  // namespace
}  // namespace ulvo::testing
