#include "app/Zoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ulvo::zoom {

namespace {
constexpr int Steps[] = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
}

int Larger(int percent) {
  const int* next = std::upper_bound(std::begin(Steps), std::end(Steps), percent);
  return next == std::end(Steps) ? Largest : *next;
}

int Smaller(int percent) {
  const int* at = std::lower_bound(std::begin(Steps), std::end(Steps), percent);
  return at == std::begin(Steps) ? Smallest : *(at - 1);
}

int FittingWidth(double width, double pagePixels) {
  if (pagePixels <= 0) return Actual;
  return std::clamp(static_cast<int>(std::floor(100.0 * width / pagePixels)), Smallest, Largest);
}

}  // namespace ulvo::zoom
