/*
 * Looks up a shape's picture by its key and draws it at a whole-pixel position, or has the
 * caller's function paint the picture first. StampIfKept comes first: it writes the anchor's
 * sub-pixel part into the key, and after a miss Make needs that same key and anchor, since it
 * places the picture by those values. Both then stamp through the same helper, so a new picture
 * lands where a kept one would.
 */
#include "qtdraw/ShapeCache.h"

#include <QPainter>
#include <cmath>

namespace ulvo {

namespace {

constexpr double PixelScale = 1024;
constexpr double AngleScale = 1 << 20;

// Rounds towards minus infinity, where plain division rounds towards zero. An anchor at -1 unit
// thus falls in pixel -1 with sub-pixel part 1023, which keeps that part within 0 to 1023 left of
// the page's edge too.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The whole pixel that holds the anchor.
int WholePixel(double at) { return static_cast<int>(FloorDiv(PixelUnits(at), 1024)); }

void StampAt(QPainter& painter, const ShapeCache::Stamp& stamp, QPointF anchor) {
  painter.drawImage(QPoint(WholePixel(anchor.x()) + stamp.offset.x(), WholePixel(anchor.y()) + stamp.offset.y()),
                    stamp.image);
}

}  // namespace

int64_t PixelUnits(double pixels) { return std::llround(pixels * PixelScale); }
int64_t AngleUnits(double radians) { return std::llround(radians * AngleScale); }

std::size_t ShapeKeyHash::operator()(const ShapeKey& key) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  };
  mix(static_cast<uint64_t>(key.kind) | (uint64_t{key.filled} << 8) | (uint64_t{key.antialias} << 9));
  mix(key.penColour | (uint64_t{key.fillColour} << 32));
  mix(static_cast<uint64_t>(key.penWidth));
  mix(static_cast<uint64_t>(key.subX));
  mix(static_cast<uint64_t>(key.subY));
  for (int64_t v : key.size) mix(static_cast<uint64_t>(v));
  return static_cast<std::size_t>(h);
}

bool ShapeCache::StampIfKept(QPainter& painter, ShapeKey& key, QPointF anchor) {
  key.subX = PixelUnits(anchor.x()) - int64_t{WholePixel(anchor.x())} * 1024;
  key.subY = PixelUnits(anchor.y()) - int64_t{WholePixel(anchor.y())} * 1024;
  const auto found = stamps_.find(key);
  if (found == stamps_.end()) return false;
  StampAt(painter, found->second, anchor);
  return true;
}

void ShapeCache::Make(QPainter& painter, const ShapeKey& key, QPointF anchor, const QRectF& bounds,
                      const std::function<void(QPainter&, QPointF)>& draw) {
  const QPointF sub(static_cast<double>(key.subX) / PixelScale, static_cast<double>(key.subY) / PixelScale);
  // One pixel more on every side for the antialiased edge.
  const int left = static_cast<int>(std::floor(sub.x() + bounds.left())) - 1;
  const int top = static_cast<int>(std::floor(sub.y() + bounds.top())) - 1;
  const int right = static_cast<int>(std::ceil(sub.x() + bounds.right())) + 1;
  const int bottom = static_cast<int>(std::ceil(sub.y() + bounds.bottom())) + 1;
  const int width = right - left;
  const int height = bottom - top;
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
    draw(painter, anchor);
    return;
  }
  Stamp stamp;
  stamp.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  stamp.image.fill(Qt::transparent);
  stamp.offset = QPoint(left, top);
  {
    QPainter picture(&stamp.image);
    picture.setRenderHint(QPainter::Antialiasing, key.antialias);
    picture.setPen(painter.pen());
    picture.setBrush(painter.brush());
    // Shifts the anchor so the shape fits the image: with sub 0.25 and bounds starting at -3, left
    // is -4 and the anchor is drawn at 4.25. Stamped for whole pixel 10, the image starts at 6 and
    // the anchor is back at 10.25.
    draw(picture, QPointF(sub.x() - left, sub.y() - top));
  }
  const auto size = static_cast<std::size_t>(stamp.image.sizeInBytes());
  // Must come before the insertion, or the new picture would be dropped too. One picture takes at
  // most 512 x 512 x 4 bytes, 1 MiB, so it fits once emptied.
  if (bytes_ + size > MaxBytes) Forget();
  bytes_ += size;
  StampAt(painter, stamps_.insert_or_assign(key, std::move(stamp)).first->second, anchor);
}

void ShapeCache::Forget() {
  stamps_.clear();
  bytes_ = 0;
}

}  // namespace ulvo
