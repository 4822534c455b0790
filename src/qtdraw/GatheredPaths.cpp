#include "qtdraw/GatheredPaths.h"

namespace ulvo {

namespace {
// The colour of a shape painted in two (an outline around a fill of another
// colour): no shape is gathered across it.
constexpr Colour TwoColours = 0xFFFFFFFFu;
}  // namespace

QPainterPath& GatheredPaths::For(const Style& style, const Draw& draw) {
  const Colour colour = !style.filled || style.fill == style.stroke ? style.stroke : TwoColours;
  if (!paths_.empty() && (colour != ink_ || colour == TwoColours)) Flush(draw);
  ink_ = colour;
  for (auto& [kept, path] : paths_)
    if (kept == style) return path;
  QPainterPath& path = paths_.emplace_back(style, QPainterPath()).second;
  path.setFillRule(Qt::WindingFill);  // overlapping filled shapes fill as one
  return path;
}

void GatheredPaths::Flush(const Draw& draw) {
  for (const auto& [style, path] : paths_) draw(style, path);
  paths_.clear();
}

}  // namespace ulvo
