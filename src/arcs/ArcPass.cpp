#include "arcs/ArcPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/Ilerle.h"
#include "render/LeastSquares.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"
#include "render/WalkRules.h"

namespace ulvo {

namespace {

constexpr float ArcUnit = 60;          // twips, both ways; one slot is 4 units
constexpr int UnitsPerSlot = 4;
constexpr float FirstHeadDX = 300;     // from the "(" to the first head's centre
constexpr double Sqrt3 = 1.7320508075688772;
using page::FiveSixthsTurn;
using page::SixthTurn;
using page::ThirdTurn;
using page::TwoThirdsTurn;
constexpr float Lift = 2;              // the circle moved off the notes, in pitch steps
constexpr float TupletLift = 4;
constexpr float SecondStrokeWider = 1.275f;  // radius of the second stroke, more
constexpr float SecondStrokeShift = 1.5f;    // its centre moved off the arc
constexpr float TupletFontSize = 8;
// The measure layout's long slurs: flat arcs rising with their length, from
// a pitch step and a half to two staff spaces, past this span in arc units.
constexpr float LongSlurSpan = 24;
constexpr double LeastRise = 1.5, MostRise = 4, RisePerUnit = 0.08;
constexpr double QuarterTurn = 1.5707963267948966;

// The arc of the group from "(" at startIndex to endIndex, the "(" drawn at
// (startX, startY); a beep when it holds fewer than two notes. Each arc
// drawn is added to arcs.
void DrawArc(Layout& L, int startIndex, int endIndex, float startX, float startY, std::vector<ArcPlace>& arcs);
// Two strokes of the arc (a crescent) and the triplet number; returns the
// first stroke's circle.
ArcPlace StrokeArc(Layout& L, const ArcShape& shape, float startX, float startY);
// The measure layout: a slur the layout broke over systems, in parts.
void DrawBrokenSlur(Layout& L, int startIndex, int endIndex, std::vector<ArcPlace>& arcs);

ArcPlace Placed(ArcPlace drawn, int open, int close, int page) {
  drawn.open = open;
  drawn.close = close;
  drawn.page = page;
  return drawn;
}

bool OnSystemOf(const Pen& a, const Pen& b) { return a.PenY == b.PenY && a.Page == b.Page; }

// The pen onto the slot where the walk's stands, beginning on the way each
// system the walk began before it: its staff and clef are drawn once more,
// after the arcs of the groups closed before it and before the others.
void TakeUpSlot(Layout& L, const SlotTaken& slot) {
  WalkState& walk = L.walk;
  if (walk.Plan.Active) {
    while (walk.PlanLine < slot.PlanLine) {
      ++walk.PlanLine;
      BeginNextSystem(L);
    }
  } else {
    const auto before = [&](const Pen& pen) {
      return pen.Page < slot.At.Page || (pen.Page == slot.At.Page && pen.PenY < slot.At.PenY);
    };
    while (before(L.pen)) {
      const Pen was = L.pen;
      BeginNextSystem(L);
      if (OnSystemOf(L.pen, was)) break;  // the page is full
    }
  }
  L.pen = slot.At;
  walk.PlanNext = slot.PlanNext;
}

}  // namespace

void ArcPass(Layout& L, std::vector<ArcPlace>& arcs) {
  WalkState& walk = L.walk;
  // What the walk left; the moves below take slots of their own.
  const std::vector<GroupMark> marks = std::move(walk.GroupMarks);
  const std::vector<SlotTaken> taken = std::move(walk.Slots);
  walk.GroupMarks.clear();
  walk.Slots.clear();
  // The pen after the text's n-th slot: where the walk's n-th stands.
  const auto slot = [&](int n) { return taken[static_cast<std::size_t>(std::min<int>(n, static_cast<int>(taken.size())) - 1)]; };
  arcs.clear();
  L.pen = {page::SignatureEndX(L.doc.KeySignature.Count()), page::FirstSystemY, 1};
  walk.RewindPlan();
  L.target().SetPage(1);
  int slots = 0;
  for (const GroupMark& mark : marks) {
    if (mark.Slots != slots) {
      TakeUpSlot(L, slot(mark.Slots));
      slots = mark.Slots;
    }
    if (mark.Open) {
      KeepGroupOffMargin(L);  // where the walk broke the line, or the beam pass would
      walk.GroupStartIndex = mark.Index;
      walk.GroupStartY = L.pen.PenY;
      walk.GroupStartPage = L.pen.Page;
      walk.GroupStartX = L.pen.PenX;
      continue;
    }
    // A group that began on another system gets no arc.
    if (walk.GroupStartIndex > 0 && walk.GroupOnSystemOf(L.pen))
      DrawArc(L, walk.GroupStartIndex, mark.Index, walk.GroupStartX, walk.GroupStartY, arcs);
    else if (walk.GroupStartIndex > 0 && walk.Plan.Active && L.doc.At(mark.Index) == SlurClose)
      DrawBrokenSlur(L, walk.GroupStartIndex, mark.Index, arcs);
    walk.GroupStartIndex = 0;
  }
  const int all = static_cast<int>(taken.size()) - walk.StraySlots;
  if (all != slots) TakeUpSlot(L, slot(all));
}

ArcNotes CollectArcNotes(std::u16string_view text, const WalkState& walk, int startIndex, int endIndex) {
  ArcNotes a;
  a.ArcIsTuplet = CharAt(text, endIndex) == TripletClose;
  int u = 0;
  // The measure layout: the notes where the walk placed them, in whole arc
  // units from the first slot under the arc.
  const bool planned = walk.Plan.Active;
  float lastX = 0;
  bool placed = false;
  const auto planUnits = [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    const float x = k < walk.CaretPlaces.size() ? walk.CaretPlaces[k].CaretX : lastX;
    if (!placed) a.FirstX = x;
    placed = true;
    lastX = x;
    return static_cast<int>(std::lround((x - a.FirstX) / ArcUnit));
  };
  const int end = std::min(endIndex, static_cast<int>(text.size()));
  for (int i = std::max(startIndex, 1); i <= end; ++i) {
    const char16_t c = CharAt(text, i);
    a.ArcStemSum += walk.Stem(i);
    if (const int16_t p = PositionIn(c, PitchLetters)) {
      a.ArcNoteX.push_back(planned ? planUnits(i) : u);
      a.ArcNotePitch.push_back(p);
      u += UnitsPerSlot;
    } else if (!IsDurationDigit(c) && !IsGroupSymbol(c) && c != BeamBreak) {
      if (planned) planUnits(i);
      u += UnitsPerSlot;
    } else if (c == BracketOpen) {
      // Over the bracket text to its closing quote; a change of time
      // signature takes its slots.
      while (i < end && CharAt(text, i) != BracketTextEnd) ++i;
      u += UnitsPerSlot * walk.MarkSlotsAt(i);
      if (planned && walk.MarkSlotsAt(i) > 0) planUnits(i);
    }
  }
  a.ArcNoteCount = static_cast<int>(a.ArcNoteX.size());
  a.ArcSpan = planned ? (lastX - a.FirstX) / ArcUnit : static_cast<float>(u - UnitsPerSlot);
  return a;
}

ArcShape FitArcLine(const ArcNotes& notes) {
  FitSums sums;
  for (int k = 0; k < notes.ArcNoteCount; ++k)
    sums.Add(notes.ArcNoteX[static_cast<std::size_t>(k)], notes.ArcNotePitch[static_cast<std::size_t>(k)]);
  ArcShape shape;
  shape.ArcIsTuplet = notes.ArcIsTuplet;
  shape.ArcSlope = FittedSlope(sums);
  shape.ArcIntercept = FittedIntercept(sums, shape.ArcSlope);
  return shape;
}

ArcShape PlaceArc(const ArcNotes& a, ArcShape shape) {
  if (a.ArcNoteCount < 1) return shape;
  const double slope = shape.ArcSlope;
  auto residual = [&](int k) {
    return a.ArcNotePitch[static_cast<std::size_t>(k)] - slope * a.ArcNoteX[static_cast<std::size_t>(k)] -
           shape.ArcIntercept;
  };
  int hi = 0, lo = 0;
  for (int k = 1; k < a.ArcNoteCount; ++k) {
    if (residual(k) > residual(hi)) hi = k;
    if (residual(k) < residual(lo)) lo = k;
  }
  auto base = [&](int k) {
    return a.ArcNotePitch[static_cast<std::size_t>(k)] - slope * a.ArcNoteX[static_cast<std::size_t>(k)];
  };
  // Away from the stems: below the notes when they mostly point up.
  shape.ArcAbove = a.ArcStemSum <= 0;
  shape.ArcBase = static_cast<float>(shape.ArcAbove ? base(hi) + 1 : base(lo) - 1);
  return shape;
}

ArcShape ArcGeometry(const ArcNotes& notes, ArcShape a) {
  const double slope = a.ArcSlope;
  const double d = notes.ArcSpan / 2.0;
  const double h = Sqrt3 * d;
  const double theta = std::atan(slope);
  const double middle = d * slope + a.ArcBase;  // the chord's midpoint
  const double lift = a.ArcIsTuplet ? TupletLift : Lift;
  // The chord from 0 to ArcSpan subtends 60 degrees: the radius is its length.
  a.ArcRadius = static_cast<float>(notes.ArcSpan * std::sqrt(slope * slope + 1));
  a.TupletNumberX = static_cast<float>(d - 1);
  if (a.ArcAbove) {
    a.ArcStartAngle = static_cast<float>(theta + SixthTurn);
    a.ArcEndAngle = static_cast<float>(theta + ThirdTurn);
    a.ArcCentreX = static_cast<float>(d + h * slope);
    a.ArcCentreY = static_cast<float>(middle - h + lift);
    a.TupletNumberY = static_cast<float>(middle + 4);
  } else {
    a.ArcStartAngle = static_cast<float>(theta + TwoThirdsTurn);
    a.ArcEndAngle = static_cast<float>(theta + FiveSixthsTurn);
    a.ArcCentreX = static_cast<float>(d - h * slope);
    a.ArcCentreY = static_cast<float>(middle + h - lift);
    a.TupletNumberY = static_cast<float>(middle - 0.5);
  }
  return a;
}

namespace {

// A long slur as engravers draw it: a flat arc over (or under) all its
// notes, level, its rise growing with its length up to two staff spaces,
// where the arc of a short slur, a sixth of a circle, would climb far
// above the staff.
ArcShape FlatArc(const ArcNotes& notes) {
  ArcShape a;
  a.ArcAbove = notes.ArcStemSum <= 0;
  const auto [lo, hi] = std::minmax_element(notes.ArcNotePitch.begin(), notes.ArcNotePitch.end());
  const double d = notes.ArcSpan / 2.0;
  const double rise = std::clamp(notes.ArcSpan * RisePerUnit, LeastRise, MostRise);
  const double radius = (d * d + rise * rise) / (2 * rise);
  const double half = std::asin(std::min(1.0, d / radius));
  const double ends = a.ArcAbove ? *hi + 1 + Lift / 2 : *lo - 1 - Lift / 2;
  a.ArcRadius = static_cast<float>(radius);
  a.ArcCentreX = static_cast<float>(d);
  a.ArcCentreY = static_cast<float>(a.ArcAbove ? ends + rise - radius : ends - rise + radius);
  const double top = a.ArcAbove ? QuarterTurn : 3 * QuarterTurn;
  a.ArcStartAngle = static_cast<float>(top - half);
  a.ArcEndAngle = static_cast<float>(top + half);
  return a;
}

// The shape of an arc over notes: the sixth of a circle fitted to them; a
// long slur of the measure layout flat.
ArcShape ShapeOf(const Layout& L, const ArcNotes& notes) {
  if (L.walk.Plan.Active && !notes.ArcIsTuplet && notes.ArcSpan > LongSlurSpan) return FlatArc(notes);
  return ArcGeometry(notes, PlaceArc(notes, FitArcLine(notes)));
}

void DrawArc(Layout& L, int startIndex, int endIndex, float startX, float startY, std::vector<ArcPlace>& arcs) {
  const ArcNotes notes = CollectArcNotes(L.doc.ScoreText, L.walk, startIndex, endIndex);
  if (notes.ArcNoteCount < 2) {
    L.platform.Beep();
    return;
  }
  // The measure layout: from where the first slot under the arc stands, as
  // the "(" stands one slot before it in the slot layout.
  if (L.walk.Plan.Active) startX = notes.FirstX - page::StepWidth;
  const ArcPlace drawn = StrokeArc(L, ShapeOf(L, notes), startX, startY);
  arcs.push_back(Placed(drawn, startIndex, endIndex, L.pen.Page));
}

// A slur's part on one system of the measure layout: its notes, run on to
// the staff's end when the slur goes on below, and begun at the system's
// first slot when it came from above, as an edition draws a slur across a
// line break. Positions of the "(" in the pen's terms: the first head's
// centre stands FirstHeadDX right of it.
void DrawSlurPart(Layout& L, int from, int to, bool fromAbove, bool goesOn, const Caret& system,
                  std::vector<ArcPlace>& arcs, int startIndex, int endIndex) {
  ArcNotes notes = CollectArcNotes(L.doc.ScoreText, L.walk, from, to);
  if (notes.ArcNoteCount == 0) return;
  const auto units = [](float twips) { return static_cast<int>(std::lround(twips / ArcUnit)); };
  if (fromAbove) {
    const float start = page::FirstSlotX(L.doc.KeySignature.Count()) - page::StepWidth;
    const int shift = units(notes.FirstX - start);
    for (int& x : notes.ArcNoteX) x += shift;
    notes.ArcNoteX.insert(notes.ArcNoteX.begin(), 0);
    notes.ArcNotePitch.insert(notes.ArcNotePitch.begin(), notes.ArcNotePitch.front());
    notes.ArcSpan += static_cast<float>(shift);
    notes.FirstX = start;
  }
  if (goesOn) {
    const int end = units(page::StaffRight - FirstHeadDX + page::StepWidth / 2 - notes.FirstX);
    notes.ArcNoteX.push_back(end);
    notes.ArcNotePitch.push_back(notes.ArcNotePitch.back());
    notes.ArcSpan = static_cast<float>(end);
  }
  notes.ArcNoteCount = static_cast<int>(notes.ArcNoteX.size());
  if (notes.ArcNoteCount < 2 || notes.ArcSpan <= 0) return;
  L.target().SetPage(system.Page);
  const ArcPlace drawn = StrokeArc(L, FlatArc(notes), notes.FirstX - page::StepWidth, system.CaretY);
  L.target().SetPage(L.pen.Page);
  arcs.push_back(Placed(drawn, startIndex, endIndex, system.Page));
}

void DrawBrokenSlur(Layout& L, int startIndex, int endIndex, std::vector<ArcPlace>& arcs) {
  const std::u16string_view text = L.doc.ScoreText;
  const std::vector<Caret>& places = L.walk.CaretPlaces;
  const auto placeOf = [&](int i) {
    return places[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(places.size()) - 1))];
  };
  // The slur's notes system by system: a part ends before the first note of
  // the next system.
  int from = startIndex;
  std::optional<Caret> system;
  bool first = true;
  for (int i = std::max(startIndex, 1); i <= endIndex; ++i) {
    if (PositionIn(CharAt(text, i), PitchLetters) == 0) continue;
    const Caret here = placeOf(i);
    if (system && (here.Page != system->Page || here.CaretY != system->CaretY)) {
      DrawSlurPart(L, from, i - 1, !first, true, *system, arcs, startIndex, endIndex);
      first = false;
      from = i;
    }
    if (!system || from == i) system = here;
  }
  if (system) DrawSlurPart(L, from, endIndex, !first, false, *system, arcs, startIndex, endIndex);
}

ArcPlace StrokeArc(Layout& L, const ArcShape& a, float startX, float startY) {
  DrawTarget& t = L.target();
  const double slope = a.ArcSlope;
  const double x0 = startX + FirstHeadDX;
  t.DrawWidth = L.widths.ThinWidth;
  // Unit normal of the chord, as cosine and sine of its angle.
  const double cs = 1 / std::sqrt(slope * slope + 1);
  const double sn = slope != 0 ? 1 / std::sqrt(1 / (slope * slope) + 1) : 0.0;
  auto stroke = [&](double cx, double cy, double radius) {
    t.Arc(static_cast<float>(x0 + ArcUnit * cx), static_cast<float>(startY - ArcUnit * cy),
          static_cast<float>(ArcUnit * radius), Black, a.ArcStartAngle, a.ArcEndAngle);
  };
  stroke(a.ArcCentreX, a.ArcCentreY, a.ArcRadius);
  ArcPlace drawn;
  drawn.baseLine = startY;
  drawn.centreX = static_cast<float>(x0 + ArcUnit * static_cast<double>(a.ArcCentreX));
  drawn.centreY = static_cast<float>(startY - ArcUnit * static_cast<double>(a.ArcCentreY));
  drawn.radius = static_cast<float>(ArcUnit * static_cast<double>(a.ArcRadius));
  drawn.start = a.ArcStartAngle;
  drawn.end = a.ArcEndAngle;
  drawn.above = a.ArcAbove;
  drawn.tuplet = a.ArcIsTuplet;
  // A second, wider circle moved off the arc: the two strokes meet near the
  // ends and stand apart in the middle, a crescent.
  double dx = a.ArcAbove ? SecondStrokeShift * sn : -SecondStrokeShift * sn;
  const double dy = a.ArcAbove ? -SecondStrokeShift * cs : SecondStrokeShift * cs;
  if (slope < 0) dx = -dx;
  stroke(a.ArcCentreX + dx, a.ArcCentreY + dy, a.ArcRadius + SecondStrokeWider);
  if (a.ArcIsTuplet) {
    t.CurrentX = static_cast<float>(x0 + ArcUnit * a.TupletNumberX);
    t.CurrentY = startY - ArcUnit * a.TupletNumberY;
    t.FontSize = TupletFontSize;
    t.Print(u"3");
    DrawStaff(L);  // the opaque text box hides the staff lines on the screen
  }
  return drawn;
}

}  // namespace

}  // namespace ulvo
