#include "qtdraw/PainterTarget.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <cmath>

namespace ulvo {

namespace {
constexpr double TwoPi = 6.283185307179586;
}

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

PainterTarget::PainterTarget(QPainter* painter, double pixelsPerTwip, double widthScale) {
  Attach(painter, pixelsPerTwip, widthScale);
}

void PainterTarget::Attach(QPainter* painter, double pixelsPerTwip, double widthScale) {
  painter_ = painter;
  scale_ = pixelsPerTwip;
  widthScale_ = widthScale;
  penColour_ = 0xFFFFFFFFu;
  penWidth_ = -1;
  penMode_ = -1;
  fontSize_ = -1;
}

void PainterTarget::PreparePen(Colour colour) {
  if (colour == penColour_ && DrawWidth == penWidth_ && DrawMode == penMode_) return;
  penColour_ = colour;
  penWidth_ = DrawWidth;
  penMode_ = DrawMode;
  const double width = std::max<double>(1, DrawWidth) * widthScale_;
  QPen pen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (DrawMode == DrawModeNotXor) {
    // Not-xor: the result is NOT (pen XOR destination), so drawing the same
    // line twice gives back the exact pixels. Antialiasing would break that.
    painter_->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    pen.setCapStyle(Qt::FlatCap);
  } else {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::Antialiasing, antialias);
  }
  painter_->setPen(pen);
}

void PainterTarget::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour,
                         bool box) {
  PreparePen(colour.value_or(ForeColor));
  if (box) {
    painter_->setBrush(FillStyle == 0 ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush));
    painter_->drawRect(QRectF(Map(std::min(x1, x2), std::min(y1, y2)),
                              Map(std::max(x1, x2), std::max(y1, y2))));
    return;
  }
  painter_->drawLine(Map(x1, y1), Map(x2, y2));
}

void PainterTarget::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  PreparePen(colour.value_or(ForeColor));
  painter_->setBrush(FillStyle == 0 ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush));
  const double r = radius * scale_;
  painter_->drawEllipse(Map(x, y), r, r);
}

void PainterTarget::Arc(float x, float y, float radius, std::optional<Colour> colour, double start,
                        double end, double aspect) {
  PreparePen(colour.value_or(ForeColor));
  const SemiAxes axes = EllipseAxes(radius, aspect);
  const double a = axes.a * scale_;
  const double b = axes.b * scale_;
  const QPointF c = Map(x, y);
  double span = end - start;
  if (span == 0) {
    span = TwoPi;  // equal angles: the whole curve
  } else {
    span = std::fmod(span, TwoPi);
    if (span <= 0) span += TwoPi;
  }
  // The curve through the points (cx + a cos t, cy - b sin t) for t from start
  // to start + span, so that both ends land exactly where the angles say.
  const double extent = std::max(a, b) * span;
  const int segments = std::clamp(static_cast<int>(extent / 2.0), 8, 720);
  QPainterPath path(QPointF(c.x() + a * std::cos(start), c.y() - b * std::sin(start)));
  for (int k = 1; k <= segments; ++k) {
    const double t = start + span * k / segments;
    path.lineTo(c.x() + a * std::cos(t), c.y() - b * std::sin(t));
  }
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPath(path);
}

void PainterTarget::PrepareFont() {
  if (FontSize == fontSize_) return;
  fontSize_ = FontSize;
  font_ = QFont(QStringLiteral("DejaVu Sans"));
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(FontSize * 20.0 * scale_))));
  font_.setHintingPreference(QFont::PreferNoHinting);
}

void PainterTarget::Print(std::u16string_view text) {
  PrepareFont();
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF metrics(font_, painter_->device());
  const QPointF topLeft = Map(CurrentX, CurrentY);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!FontTransparent) {
    painter_->fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(s), metrics.height())),
                       ToQColor(BackColor));
  }
  painter_->setFont(font_);
  painter_->setPen(ToQColor(ForeColor));
  penColour_ = 0xFFFFFFFFu;  // the line pen must be set again
  painter_->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), s);
}

float PainterTarget::TextWidth(std::u16string_view text) {
  PrepareFont();
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF metrics(font_, painter_->device());
  return static_cast<float>(metrics.horizontalAdvance(s) / scale_);
}

void PainterTarget::Clear() {
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(QRectF(QPointF(0, 0), QSizeF(painter_->device()->width(), painter_->device()->height())),
                     ToQColor(BackColor));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  penMode_ = -1;
}

}  // namespace ulvo
