#include "beams/BeamLine.h"

#include <algorithm>

#include "render/PageGeometry.h"

namespace ulvo {

namespace {

constexpr double MiddlePitch = 10.5;      // a mean below it turns the stems up
constexpr double LeastClearanceUp = 4.5;  // outermost beam above the fitted line
constexpr double LeastClearanceDown = 7;  // outermost beam below it
constexpr float PrinterDoubling = 30;     // the second stroke of a beam on paper
constexpr float HalfSlot = 0.5f;          // a partial beam is half a slot long

// Least-squares sums over the group's points (slot, pitch). Held wide: with
// six notes far along a system n * Sxx no longer fits 16 bits.
struct FitSums {
  int64_t n = 0, Sx = 0, Sy = 0, Sxy = 0, Sxx = 0;
};

FitSums SumGroup(const BeamGroup& g) {
  FitSums s;
  s.n = g.BeamLast + 1;
  for (int k = 0; k <= g.BeamLast && k < static_cast<int>(g.BeamSlot.size()); ++k) {
    const int64_t x = g.BeamSlot[static_cast<std::size_t>(k)];
    const int64_t y = g.BeamPitch[static_cast<std::size_t>(k)];
    s.Sx += x;
    s.Sy += y;
    s.Sxy += x * y;
    s.Sxx += x * x;
  }
  return s;
}

}  // namespace

void FitBeamLine(Layout& L) {
  const FitSums s = SumGroup(L.beam);
  BeamLine& line = L.beamLine;
  line.BeamMeanPitch = static_cast<float>(static_cast<double>(s.Sy) / static_cast<double>(s.n));
  const int64_t numerator = s.n * s.Sxy - s.Sx * s.Sy;
  const int64_t denominator = s.n * s.Sxx - s.Sx * s.Sx;
  line.BeamFitSlope = denominator != 0
                          ? static_cast<float>(static_cast<double>(numerator) / static_cast<double>(denominator))
                          : 0.0f;
  if (L.BeamSlopeFixed) line.BeamFitSlope = 1;
  line.BeamFitIntercept = static_cast<float>(
      (static_cast<double>(s.Sy) - static_cast<double>(line.BeamFitSlope) * static_cast<double>(s.Sx)) /
      static_cast<double>(s.n));
}

float PlaceBeamLine(Layout& L) {
  const BeamGroup& g = L.beam;
  BeamLine& line = L.beamLine;
  const bool up = line.BeamMeanPitch < MiddlePitch;
  line.BeamDirection = up ? 1 : -1;
  // m: how far the note furthest beyond the fitted line stands out on the
  // beam side, at least 0.
  double m = 0;
  for (int k = 0; k <= g.BeamLast; ++k) {
    const double fitted = static_cast<double>(line.BeamFitIntercept) +
                          static_cast<double>(line.BeamFitSlope) * g.BeamSlot[static_cast<std::size_t>(k)];
    const double pitch = g.BeamPitch[static_cast<std::size_t>(k)];
    m = std::max(m, up ? pitch - fitted : fitted - pitch);
  }
  const float clearance = static_cast<float>(m + 2);
  const double intercept = line.BeamFitIntercept;
  const double beams = g.BeamMaxCount;
  if (up) {
    const double e = clearance < 7 ? LeastClearanceUp : clearance;
    line.BeamOffset = static_cast<float>(intercept + 2 * beams + e);
  } else {
    const double e = clearance < 7 ? LeastClearanceDown : clearance;
    line.BeamOffset = static_cast<float>(intercept - beams - e);
  }
  return line.BeamOffset;
}

float LimitBeamSlope(Layout& L) {
  const float s = L.beamLine.BeamFitSlope;
  const int16_t last = L.beam.BeamSlot[static_cast<std::size_t>(std::clamp<int>(L.beam.BeamLast, 0, 5))];
  if (last <= 0) return s;
  const float rise = static_cast<float>(static_cast<double>(last) * s);
  // A beam always rises or falls at least one pitch step over the group.
  if (s < 0 && rise > -1) return static_cast<float>(-1.0 / last);
  if (s >= 0 && rise < 1) return static_cast<float>(1.0 / last);
  return s;
}

float BeamY(const Layout& L, double s, int j, float beamOffset, float drawSlope, int16_t beamDirection) {
  return static_cast<float>(L.pen.PenY - page::PitchStep * (s * drawSlope + beamOffset -
                                                            2.0 * beamDirection * j));
}

void DrawBeams(Layout& L, float beamOffset, float drawSlope, int16_t beamDirection) {
  const BeamGroup& g = L.beam;
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.BeamWidth;
  // Beams start on the stem side: the heads' right edge for stems up.
  const float x0 = L.pen.PenX + (beamDirection > 0 ? 120.0f : 0.0f);
  auto beam = [&](double from, double to, int j) {
    const float x1 = static_cast<float>(x0 + page::StepWidth * from);
    const float x2 = static_cast<float>(x0 + page::StepWidth * to);
    const float y1 = BeamY(L, from, j, beamOffset, drawSlope, beamDirection);
    const float y2 = BeamY(L, to, j, beamOffset, drawSlope, beamDirection);
    t.Line(x1, y1, x2, y2);
    // On paper a second stroke further from the notes thickens the beam.
    if (L.IsPrinter()) {
      const float d = PrinterDoubling * static_cast<float>(beamDirection);
      t.Line(x1, y1 - d, x2, y2 - d);
    }
  };
  for (int k = 1; k <= g.BeamLast && k <= 5; ++k) {
    const auto seg = static_cast<std::size_t>(k - 1);
    const double a = g.BeamSlot[seg];
    const double b = g.BeamSlot[seg + 1];
    const int full = g.BeamsShared[seg];
    for (int j = 0; j < full; ++j) beam(a, b, j);
    for (int j = full; j < full + g.StubsLeft[seg]; ++j) beam(a, a + HalfSlot, j);
    for (int j = full; j < full + g.StubsRight[seg]; ++j) beam(b, b - HalfSlot, j);
  }
}

}  // namespace ulvo
