/*
 * Solves the line fit from the running sums alone, without the points.
 */
#include "render/LeastSquares.h"

namespace ulvo {

float FittedSlope(const FitSums& s) {
  // Zero without points, with one, or when all share an x: x 2 twice gives 2 * 8 - 4 * 4 = 0.
  const int64_t denominator = s.n * s.Sxx - s.Sx * s.Sx;
  if (denominator == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(s.n * s.Sxy - s.Sx * s.Sy) / static_cast<double>(denominator));
}

float FittedIntercept(const FitSums& s, float slope) {
  if (s.n == 0) return 0.0f;
  return static_cast<float>((static_cast<double>(s.Sy) - static_cast<double>(slope) * static_cast<double>(s.Sx)) /
                            static_cast<double>(s.n));
}

float MeanY(const FitSums& s) { return static_cast<float>(static_cast<double>(s.Sy) / static_cast<double>(s.n)); }

}  // namespace ulvo
