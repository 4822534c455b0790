#include "platform/DrawTarget.h"

#include <cmath>
#include <string>

namespace ulvo {

std::u16string NumberText(int value) {
  std::u16string out = value < 0 ? u"-" : u" ";
  const std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  for (char c : digits) out.push_back(static_cast<char16_t>(c));
  return out;
}

SemiAxes EllipseAxes(double radius, double aspect) {
  if (aspect > 1) return {radius / aspect, radius};
  if (aspect < 1) return {radius, radius * aspect};
  return {radius, radius};
}

double ArcSpan(double start, double end) {
  constexpr double TwoPi = 6.283185307179586;
  const double span = std::fmod(end - start, TwoPi);
  return span > 0 ? span : span + TwoPi;
}

}  // namespace ulvo
