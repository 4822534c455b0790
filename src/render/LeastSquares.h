#pragma once
// The least-squares line through a set of integer points, as beams fit their
// heads and arcs their notes: sums held wide (a long slur outgrows 16-bit
// products), the slope and intercept rounded to single precision at the same
// points for both.
#include <cstdint>

namespace ulvo {

struct FitSums {
  int64_t n = 0, Sx = 0, Sy = 0, Sxy = 0, Sxx = 0;
  void Add(int64_t x, int64_t y) {
    ++n;
    Sx += x;
    Sy += y;
    Sxy += x * y;
    Sxx += x * x;
  }
};

// The fitted slope; 0 when every point has the same x.
float FittedSlope(const FitSums& s);
// The line's height at x 0 for the given slope; 0 without points.
float FittedIntercept(const FitSums& s, float slope);
// The mean y of the points (at least one).
float MeanY(const FitSums& s);

}  // namespace ulvo
