#include "beams/BeamGroup.h"

#include <algorithm>
#include <cmath>

#include "beams/BeamLine.h"
#include "render/Ilerle.h"
#include "render/Notes.h"
#include "render/PageGeometry.h"
#include "render/PageLayout.h"
#include "render/SmallSymbols.h"
#include "render/WalkRules.h"

namespace ulvo {

namespace {

constexpr int MaxGroupIndex = 5;       // a group holds at most six notes
using page::HighestPitchStemUp;
using page::MiddleLine;
using page::PrinterDoubling;
using page::StemLength;
constexpr float FlagSpacing = 120;
constexpr float FlagDrop = 60;         // a flag falls (or rises) 60 over 120

// Beams (or flags) of a note: "8" one, "7" two, "5" three, "6" four. Any
// other character before a pitch letter (a damaged text) counts as one, so
// that the note is drawn as an eighth.
int16_t BeamCount(char16_t digit) {
  const int16_t d = PositionIn(digit, DurationDigits);
  return (d >= 4 && d <= 7) ? static_cast<int16_t>(d - 3) : int16_t{1};
}

// What a character means while a group is being collected and drawn. Both
// passes use this one classification, so that every slot counted for the
// beams is also a slot advanced over when the heads are drawn.
enum class InGroup {
  Duration,  // a duration digit: the note's pitch letter takes the slot
  Pitch,     // a pitch letter
  Ends,      // a bar, "3", "]", "[", "?", the beam break: the group ends before it
  NoSlot,    // "(" and ")"
  Slot,      // a blank slot, accidental, dot, sign, pending sign or any other character
};

InGroup Classify(char16_t c) {
  if (IsDurationDigit(c)) return InGroup::Duration;
  if (IsPitchLetter(c)) return InGroup::Pitch;
  if (IsBarSymbol(c) || c == TripletClose || c == BracketClose || c == BracketOpen ||
      c == RestSign || c == BeamBreak)
    return InGroup::Ends;
  if (c == GroupOpen || c == SlurClose) return InGroup::NoSlot;
  return InGroup::Slot;
}

// One flag of a lone note, doubled on paper.
void DrawFlag(Layout& L, float x1, float y1, float x2, float y2, float doubling) {
  DrawTarget& t = L.target();
  t.Line(x1, y1, x2, y2);
  if (L.IsPrinter()) t.Line(x1, y1 + doubling, x2, y2 + doubling);
}

// The group's slots as the planned places of its notes, in twips from the
// first; the first note's place is the one just taken.
void MeasureBeamSlots(BeamGroup& g, const WalkState& walk) {
  const int first = walk.PlanNext - 1;
  const auto& slots = walk.Plan.Slots;
  const auto at = [&](int k) { return slots[static_cast<std::size_t>(k)].X; };
  if (first < 0 || first >= static_cast<int>(slots.size())) return;
  for (int k = 0; k <= g.BeamLast; ++k) {
    auto& s = g.BeamSlot[static_cast<std::size_t>(k)];
    const int place = std::min(first + s, static_cast<int>(slots.size()) - 1);
    s = static_cast<int16_t>(std::lround(at(place) - at(first)));
  }
  g.SlotWidth = 1;
}

// The beams between note k - 1 (countBefore beams) and note k (countThis):
// full beams, and partial ones pointing to the segment with more full beams.
void SplitBeams(BeamGroup& g, int16_t countBefore, int16_t countThis, int16_t k);
// A lone flagged note: head, stem and its flags.
void DrawFlaggedNote(Layout& L, const BeamGroup& g, int start);
// The beams along the placed line, then every head, stem and mark of the group.
void DrawBeamedGroup(Layout& L, const BeamGroup& g, const BeamLine& fit, int start, int last);

}  // namespace

int BeamPass(Layout& L, int start) {
  // The walk calls with the position before a pitch letter. Anything else
  // has no note to draw: step over one character and draw nothing.
  if (!IsPitchLetter(L.doc.At(start + 1))) return start + 1;
  Ilerle(L);
  // The measure layout never breaks a line inside a group: found from the
  // left margin, it ends where the plan saw it end.
  const bool planned = L.walk.Plan.Active;
  FoundGroup found = planned ? FindBeamGroup(L.doc.ScoreText, start, page::SystemStartX, &L.walk.Plan.BeatStarts)
                             : FindBeamGroup(L.doc.ScoreText, start, L.pen.PenX);
  if (planned) MeasureBeamSlots(found.group, L.walk);
  if (found.lastDuration != 0) L.walk.Duration = found.lastDuration;
  if (found.group.BeamLast == 0) {
    DrawFlaggedNote(L, found.group, start);
  } else {
    DrawBeamedGroup(L, found.group, FitBeamLine(found.group, L.options.BeamSlopeFixed), start, found.last);
  }
  return found.last;
}

FoundGroup FindBeamGroup(std::u16string_view text, int start, float penX, const std::vector<bool>* beatStarts) {
  FoundGroup found;
  BeamGroup& g = found.group;
  const int length = static_cast<int>(text.size());
  auto at = [&](int k) { return CharAt(text, k); };
  int16_t before = BeamCount(at(start));
  g.BeamsShared[0] = before;
  int16_t slots = 0;
  float x = penX;
  int last = length;

  for (int i = start + 1; i <= length; ++i) {
    const char16_t c = at(i);
    bool ends = beatStarts != nullptr && i < static_cast<int>(beatStarts->size()) && (*beatStarts)[static_cast<std::size_t>(i)];
    switch (ends ? InGroup::NoSlot : Classify(c)) {
      case InGroup::Duration: {
        const int16_t d = PositionIn(c, DurationDigits);
        if (d < 4 || g.BeamLast >= MaxGroupIndex || !IsPitchLetter(at(i + 1))) {
          ends = true;
          break;
        }
        ++slots;
        if (c != u'0') {
          ++g.BeamLast;
          const int16_t n = static_cast<int16_t>(d - 3);
          g.BeamMaxCount = std::max(g.BeamMaxCount, n);
          SplitBeams(g, before, n, g.BeamLast);
          before = n;
          found.lastDuration = c;
        }
        break;
      }
      case InGroup::Pitch:
        // A pitch letter with no duration digit before it (a damaged text)
        // belongs to no group: the walk draws it on its own.
        if (i > start + 1 && !IsDurationDigit(at(i - 1))) {
          ends = true;
          break;
        }
        if (at(i - 1) != u'0') {
          g.BeamSlot[static_cast<std::size_t>(g.BeamLast)] = slots;
          g.BeamPitch[static_cast<std::size_t>(g.BeamLast)] = PositionIn(c, PitchLetters);
        }
        x += page::StepWidth;
        break;
      case InGroup::Ends:
        ends = true;
        break;
      case InGroup::NoSlot:
        break;
      case InGroup::Slot:
        ++slots;
        x += page::StepWidth;
        break;
    }
    if (ends) {
      last = i - 1;
      break;
    }
    // The next slot would lie past the last one of the system.
    if (x > page::BreakX) {
      last = i;
      break;
    }
  }
  found.last = g.BeamLast == 0 ? start + 1 : last;
  return found;
}

namespace {

void SplitBeams(BeamGroup& g, int16_t countBefore, int16_t countThis, int16_t k) {
  if (k < 1 || k > MaxGroupIndex) return;
  const auto seg = static_cast<std::size_t>(k - 1);
  if (countBefore < countThis) {
    g.BeamsShared[seg] = countBefore;
    g.StubsRight[seg] = static_cast<int16_t>(countThis - countBefore);
    g.StubsLeft[seg] = 0;
  } else {
    g.BeamsShared[seg] = countThis;
    g.StubsRight[seg] = 0;
    g.StubsLeft[seg] = static_cast<int16_t>(countBefore - countThis);
  }
  // The extra beams of an inner note point towards the segment with more
  // full beams: right when the new segment has more, else left.
  if (k >= 2) {
    if (g.BeamsShared[seg - 1] < g.BeamsShared[seg])
      g.StubsRight[seg - 1] = 0;
    else
      g.StubsLeft[seg] = 0;
  }
}

void DrawFlaggedNote(Layout& L, const BeamGroup& g, int start) {
  DrawTarget& t = L.target();
  const int16_t p = g.BeamPitch[0];
  const int16_t f = g.BeamsShared[0];
  const float x = L.pen.PenX;
  const float y = L.pen.PenY - page::PitchStep * static_cast<float>(p);
  const float extra = FlagSpacing * static_cast<float>(f - 1);

  t.DrawWidth = L.widths.NoteWidth;
  t.FillStyle = FillSolid;
  t.FillColor = Black;
  DrawNoteHead(L, p, y, u'8');
  NoteHeadPlaced(L, start + 1);
  if (p <= HighestPitchStemUp) {
    t.Line(x + 120, y, x + 120, y - StemLength - extra);
    t.DrawWidth = L.widths.BeamWidth;
    for (int j = 0; j < f; ++j) {
      const float step = FlagSpacing * static_cast<float>(j);
      DrawFlag(L, x + 120, y - StemLength - step, x + 240, y - StemLength + FlagDrop - step,
               -PrinterDoubling);
    }
    L.walk.SetStem(start, +1);
  } else {
    t.Line(x, y, x, y + StemLength + extra);
    t.DrawWidth = L.widths.BeamWidth;
    for (int j = 0; j < f; ++j) {
      const float step = FlagSpacing * static_cast<float>(j);
      DrawFlag(L, x, y + StemLength + step, x + 120, y + StemLength - FlagDrop + step,
               PrinterDoubling);
    }
    L.walk.SetStem(start, -1);
  }
}

void DrawBeamedGroup(Layout& L, const BeamGroup& g, const BeamLine& fit, int start, int last) {
  const Document& doc = L.doc;
  DrawTarget& t = L.target();

  // The measure layout spaces the notes as an edition does and limits the
  // slope as one does; the slot layout keeps its own rule.
  BeamLine line = L.walk.Plan.Active ? PlaceRiseLimitedBeamLine(g, fit) : PlaceBeamLine(g, fit);
  L.walk.SetStem(start, static_cast<int16_t>((g.BeamLast + 1) * line.BeamDirection));
  if (!L.walk.Plan.Active) line.DrawSlope = LimitBeamSlope(g, line);
  DrawBeams(L, g, line);
  // The outermost beam from the first stem to the last, as drawn.
  BeamPlace placed;
  const double span = g.BeamSlot[static_cast<std::size_t>(std::clamp<int>(g.BeamLast, 0, 5))];
  placed.first = start + 1;
  placed.page = L.pen.Page;
  placed.baseLine = L.pen.PenY;
  placed.direction = line.BeamDirection;
  placed.x1 = L.pen.PenX + (line.BeamDirection > 0 ? 120.0f : 0.0f);
  placed.x2 = static_cast<float>(placed.x1 + g.SlotWidth * span);
  placed.y1 = BeamY(L.pen.PenY, 0, 0, line);
  placed.y2 = BeamY(L.pen.PenY, span, 0, line);

  StepBackOneSlot(L);  // the first note's advance brings it back
  int k = 0;
  for (int i = start + 1; i <= last; ++i) {
    const char16_t c = doc.At(i);
    const char16_t b = doc.At(i - 1);
    t.DrawWidth = L.widths.NoteWidth;
    if (const int16_t p = PositionIn(c, PitchLetters)) {
      Ilerle(L);
      const float y = L.pen.PenY - page::PitchStep * static_cast<float>(p);
      // Filled heads: set for every note, since a sign box between two
      // notes leaves the fill off.
      t.FillStyle = FillSolid;
      t.FillColor = Black;
      DrawNoteHead(L, p, y, b);
      NoteHeadPlaced(L, i);
      if (b == u'0') {
        DrawGraceNote(L, y, p > MiddleLine);
      } else if (k <= g.BeamLast) {
        const float sx = line.BeamDirection >= 0 ? L.pen.PenX + 120 : L.pen.PenX;
        // The stem runs from the head to the outermost beam.
        const float beamEnd = BeamY(L.pen.PenY, g.BeamSlot[static_cast<std::size_t>(k)], 0, line);
        t.Line(sx, y, sx, beamEnd);
        placed.last = i;
        ++k;
      }
    } else if (const int16_t a = PositionIn(c, AccidentalSymbols)) {
      DrawAccidentalToken(L, i, a);
    } else if (c == DotSign) {
      int16_t q = 0;
      IndexIn(b, PitchLetters, q);
      DrawDot(L, q);
    } else if (const int16_t s = PositionIn(c, SignSymbols)) {
      DrawSignSlot(L, s);
    } else if (c == PendingSign) {
      DrawPendingSignSlot(L);
    } else if (c == GroupOpen) {
      OpenGroup(L, i, false);
    } else if (c == SlurClose || c == TripletClose) {
      CloseGroup(L, i);
    } else if (Classify(c) == InGroup::Slot) {
      Ilerle(L);  // a blank slot, or a stray character counted as one
      if (!TakesASlot(c)) ++L.walk.StraySlots;
    }
    if (i != last) PlaceCaretIfAt(L, i);
  }
  if (L.walk.Laid != nullptr) L.walk.Laid->beams.push_back(placed);
}

}  // namespace

}  // namespace ulvo
