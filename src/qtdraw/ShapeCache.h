#pragma once
// Small pictures of shapes already drawn on a raster image, so that a shape
// drawn again (every note head, the clef and key signature on every system,
// and on each redraw nearly the whole page) is stamped from its picture
// instead of being stroked and filled anew.
//
// A shape is described in device pixels relative to its anchor point (a
// line's start, a circle's or arc's centre, a text box's top-left corner),
// together with the sub-pixel position of that anchor, so that its picture
// is the same wherever the anchor falls on whole pixels. The picture is drawn
// once with the painter settings of the canvas onto a transparent image;
// stamping it with source-over gives the pixels that drawing the shape there
// would give.
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

class QPainter;

namespace ulvo {

struct ShapeKey {
  enum class Kind : uint8_t { Line, Circle, Arc, Box };
  Kind kind = Kind::Line;
  bool filled = false;
  bool antialias = true;
  uint32_t penColour = 0;
  uint32_t fillColour = 0;
  int64_t penWidth = 0;           // in PixelUnits
  int64_t subX = 0, subY = 0;     // the anchor within its pixel, set by StampIfKept
  std::array<int64_t, 4> size{};  // the shape's own numbers: PixelUnits, AngleUnits
  bool operator==(const ShapeKey&) const = default;
};

// The key's fixed point: lengths in 1/1024 pixel, angles in 1/2^20 radian.
int64_t PixelUnits(double pixels);
int64_t AngleUnits(double radians);

struct ShapeKeyHash {
  std::size_t operator()(const ShapeKey& key) const;
};

class ShapeCache {
 public:
  struct Stamp {
    QImage image;   // premultiplied, transparent around the shape
    QPoint offset;  // of its top-left pixel from the anchor's whole pixel
  };

  // Stamps the picture of the shape at anchor if there is one; false when
  // the shape has none yet. Sets the key's sub-pixel part from anchor.
  bool StampIfKept(QPainter& painter, ShapeKey& key, QPointF anchor);
  // Makes the picture of a shape that StampIfKept did not find and stamps it:
  // bounds is the area the shape covers (pen included) relative to the
  // anchor; draw paints it with the painter it is given (pen and brush set as
  // on painter), the anchor lying at the point it is given. A shape too large
  // to keep is drawn by draw with painter itself.
  void Make(QPainter& painter, const ShapeKey& key, QPointF anchor, const QRectF& bounds,
            const std::function<void(QPainter&, QPointF)>& draw);

  void Forget();
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return stamps_.size(); }

  // Beyond this the pictures are dropped and made afresh as needed.
  static constexpr std::size_t MaxBytes = 8u << 20;
  // Shapes wider or taller than this (in pixels) are not kept.
  static constexpr int MaxSide = 512;

 private:
  std::unordered_map<ShapeKey, Stamp, ShapeKeyHash> stamps_;
  std::size_t bytes_ = 0;
};

}  // namespace ulvo
