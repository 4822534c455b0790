#pragma once
// The drawing target realised with a QPainter on any paint device: the screen
// image, a printer, a PDF or SVG page or a PNG image. Twips are mapped to
// device pixels by the device's resolution; DrawWidth is multiplied by a
// width scale (1 on the screen at 96 DPI, and for paper the widths are those
// of a 600 DPI printer, scaled to the device).
#include <QFont>
#include <QPainter>
#include <QPen>

#include "render/DrawTarget.h"

namespace ulvo {

class PainterTarget : public DrawTarget {
 public:
  PainterTarget() = default;
  PainterTarget(QPainter* painter, double pixelsPerTwip, double widthScale);

  void Attach(QPainter* painter, double pixelsPerTwip, double widthScale);

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) override;
  void Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
           double aspect = 1) override;
  void Print(std::u16string_view text) override;
  float TextWidth(std::u16string_view text) override;
  void Clear() override;

  double pixelsPerTwip() const { return scale_; }
  // Antialiasing for normal drawing (never for not-xor drawing).
  bool antialias = true;

 protected:
  QPainter* painter_ = nullptr;
  double scale_ = 1.0 / 15.0;
  double widthScale_ = 1.0;

 private:
  void PreparePen(Colour colour);
  void PrepareFont();
  QPointF Map(float x, float y) const { return QPointF(x * scale_, y * scale_); }

  // The pen and font are rebuilt only when what they depend on changes.
  Colour penColour_ = 0xFFFFFFFFu;
  int16_t penWidth_ = -1;
  int16_t penMode_ = -1;
  float fontSize_ = -1;
  QFont font_;
};

QColor ToQColor(Colour c);

}  // namespace ulvo
