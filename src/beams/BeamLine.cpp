#include "beams/BeamLine.h"

#include <algorithm>

#include "render/LeastSquares.h"
#include "render/PageGeometry.h"

namespace ulvo {

namespace {

constexpr double MiddlePitch = 10.5;      // a mean below it turns the stems up
constexpr double LeastClearanceUp = 4.5;  // outermost beam above the fitted line
constexpr double LeastClearanceDown = 7;  // outermost beam below it
constexpr float HalfSlot = 0.5f;          // a partial beam is half a slot long
constexpr double MostRise = 2;            // pitch steps over a group: one staff space

}  // namespace

BeamLine FitBeamLine(const BeamGroup& g, bool fixedSlope) {
  FitSums s;
  for (int k = 0; k <= g.BeamLast && k < static_cast<int>(g.BeamSlot.size()); ++k)
    s.Add(g.BeamSlot[static_cast<std::size_t>(k)], g.BeamPitch[static_cast<std::size_t>(k)]);
  BeamLine line;
  line.BeamMeanPitch = MeanY(s);
  line.BeamFitSlope = fixedSlope ? 1.0f : FittedSlope(s);
  line.BeamFitIntercept = FittedIntercept(s, line.BeamFitSlope);
  return line;
}

BeamLine PlaceBeamLine(const BeamGroup& g, BeamLine line) {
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
  return line;
}

float LimitBeamSlope(const BeamGroup& g, const BeamLine& line) {
  const float s = line.BeamFitSlope;
  const int16_t last = g.BeamSlot[static_cast<std::size_t>(std::clamp<int>(g.BeamLast, 0, 5))];
  if (last <= 0) return s;
  const float rise = static_cast<float>(static_cast<double>(last) * s);
  // A beam always rises or falls at least one pitch step over the group.
  if (s < 0 && rise > -1) return static_cast<float>(-1.0 / last);
  if (s >= 0 && rise < 1) return static_cast<float>(1.0 / last);
  return s;
}

BeamLine PlaceRiseLimitedBeamLine(const BeamGroup& g, const BeamLine& fit) {
  const int last = std::clamp<int>(g.BeamLast, 0, 5);
  const double width = g.BeamSlot[static_cast<std::size_t>(last)];
  BeamLine line = fit;
  if (width > 0) {
    const double most = MostRise / width;
    line.BeamFitSlope = static_cast<float>(std::clamp<double>(fit.BeamFitSlope, -most, most));
  }
  FitSums s;
  for (int k = 0; k <= last; ++k)
    s.Add(g.BeamSlot[static_cast<std::size_t>(k)], g.BeamPitch[static_cast<std::size_t>(k)]);
  line.BeamFitIntercept = FittedIntercept(s, line.BeamFitSlope);
  const bool up = line.BeamMeanPitch < MiddlePitch;
  line.BeamDirection = up ? 1 : -1;
  double m = 0;
  for (int k = 0; k <= last; ++k) {
    const double fitted = static_cast<double>(line.BeamFitIntercept) +
                          static_cast<double>(line.BeamFitSlope) * g.BeamSlot[static_cast<std::size_t>(k)];
    const double pitch = g.BeamPitch[static_cast<std::size_t>(k)];
    m = std::max(m, up ? pitch - fitted : fitted - pitch);
  }
  const double intercept = line.BeamFitIntercept;
  const double beams = g.BeamMaxCount;
  line.BeamOffset = static_cast<float>(up ? intercept + 2 * beams + LeastClearanceUp + m
                                          : intercept - beams - LeastClearanceDown - m);
  line.DrawSlope = line.BeamFitSlope;
  return line;
}

float BeamY(float penY, double s, int j, const BeamLine& line) {
  return static_cast<float>(penY - page::PitchStep * (s * line.DrawSlope + line.BeamOffset -
                                                      2.0 * line.BeamDirection * j));
}

void DrawBeams(Layout& L, const BeamGroup& g, const BeamLine& line) {
  const int16_t beamDirection = line.BeamDirection;
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.BeamWidth;
  // Beams start on the stem side: the heads' right edge for stems up.
  const float x0 = L.pen.PenX + (beamDirection > 0 ? 120.0f : 0.0f);
  auto beam = [&](double from, double to, int j) {
    const float x1 = static_cast<float>(x0 + g.SlotWidth * from);
    const float x2 = static_cast<float>(x0 + g.SlotWidth * to);
    const float y1 = BeamY(L.pen.PenY, from, j, line);
    const float y2 = BeamY(L.pen.PenY, to, j, line);
    t.Line(x1, y1, x2, y2);
    // On paper a second stroke further from the notes thickens the beam.
    if (L.IsPrinter()) {
      const float d = page::PrinterDoubling * static_cast<float>(beamDirection);
      t.Line(x1, y1 - d, x2, y2 - d);
    }
  };
  const double half = HalfSlot * page::StepWidth / g.SlotWidth;  // 120 twips in the group's units
  for (int k = 1; k <= g.BeamLast && k <= 5; ++k) {
    const auto seg = static_cast<std::size_t>(k - 1);
    const double a = g.BeamSlot[seg];
    const double b = g.BeamSlot[seg + 1];
    const int full = g.BeamsShared[seg];
    for (int j = 0; j < full; ++j) beam(a, b, j);
    for (int j = full; j < full + g.StubsLeft[seg]; ++j) beam(a, a + half, j);
    for (int j = full; j < full + g.StubsRight[seg]; ++j) beam(b, b - half, j);
  }
}

}  // namespace ulvo
