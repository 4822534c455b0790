/*
 * Turns drawing calls given in twips into QPainter work in device pixels. A shape takes one of
 * three ways: on a vector page it is gathered into a path for later, with reuse on it is stamped
 * from a kept picture, and otherwise it is drawn at once. The pen, brush, font and antialiasing
 * last given to the painter are remembered, so code that changes the painter directly must also
 * mark the remembered state as unknown. Gathered shapes reach the painter no later than the next
 * text or FlushShapes, unless Clear drops them first.
 */
#include "qtdraw/PainterTarget.h"

#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

namespace ulvo {

namespace {
constexpr double TwoPi = 6.283185307179586;
constexpr Colour NoColour = 0xFFFFFFFFu;
constexpr double CurveTolerance = 0.1;  // device pixels between an arc and its chords
}

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
// ignored.
QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

PainterTarget::PainterTarget(QPainter* painter, double pixelsPerTwip, double widthScale) {
  Attach(painter, pixelsPerTwip, widthScale);
}

void PainterTarget::Attach(QPainter* painter, double pixelsPerTwip, double widthScale) {
  // With painter_ null, SwitchPainter does not return early when the same painter is attached
  // again, so the pen and font are rebuilt for the new scale.
  painter_ = nullptr;
  SwitchPainter(painter);
  scale_ = pixelsPerTwip;
  widthScale_ = widthScale;
  // Kept pictures and laid-out texts are in pixels of the old scale.
  if (shapes_) shapes_->Forget();
  if (texts_) texts_->Forget();
}

// Sets all remembered state to unknown, since another painter has its own pen, brush and font. The
// scale and the caches stay, which is why the new device must have the same resolution.
void PainterTarget::SwitchPainter(QPainter* painter) {
  if (painter == painter_) return;
  painter_ = painter;
  penColour_ = NoColour;
  penWidth_ = -1;
  penMode_ = -1;
  brushState_ = -1;
  painterAntialias_ = -1;
  fontSize_ = -1;
  painterFontSize_ = -1;
  metrics_.reset();
}

void PainterTarget::ReuseDrawing(bool on) {
  // Both caches are made and dropped together, so testing one is enough; switching on twice keeps
  // what they hold.
  if (on && !shapes_) {
    shapes_ = std::make_unique<ShapeCache>();
    texts_ = std::make_unique<TextCache>();
  }
  if (!on) {
    shapes_.reset();
    texts_.reset();
  }
}

void PainterTarget::PreparePen(Colour colour, int16_t width, int16_t mode) {
  // The width is compared before scaling. That suffices because widthScale_ changes only in
  // Attach, which makes the pen unknown.
  if (colour == penColour_ && width == penWidth_ && mode == penMode_) return;
  penColour_ = colour;
  penWidth_ = width;
  penMode_ = mode;
  // A width of 0 or less counts as 1, so the pen never falls below one scaled unit.
  penPixels_ = std::max<double>(1, width) * widthScale_;
  QPen pen(ToQColor(colour), penPixels_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (mode == DrawModeNotXor) {
    // Not-xor: the result is NOT (pen XOR destination), so drawing the same
    // line twice gives back the exact pixels. Antialiasing would break that.
    painter_->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    // Round caps would reach half a pen past the ends, and where two not-xor lines meet the
    // overlap would be inverted twice.
    pen.setCapStyle(Qt::FlatCap);
  } else {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter_->setPen(pen);
}

void PainterTarget::SetAntialias(bool on) {
  if (painterAntialias_ == static_cast<int>(on)) return;
  painterAntialias_ = on;
  painter_->setRenderHint(QPainter::Antialiasing, on);
}

void PainterTarget::PrepareBrush(bool filled, Colour fill) {
  const int state = filled ? 1 : 0;
  // Without a fill the colour is irrelevant, so a changed fill colour alone does not set the brush
  // again.
  if (state == brushState_ && (!filled || fill == brushColour_)) return;
  brushState_ = state;
  brushColour_ = fill;
  painter_->setBrush(filled ? QBrush(ToQColor(fill)) : QBrush(Qt::NoBrush));
}

// Reads penColour_ and penPixels_, so PreparePen must have run for this shape first.
ShapeKey PainterTarget::KeyFor(ShapeKey::Kind kind) const {
  ShapeKey key;
  key.kind = kind;
  key.antialias = antialias;
  key.penColour = penColour_;
  key.penWidth = PixelUnits(penPixels_);
  return key;
}

// A line along a pixel axis as the rectangle its pen covers, with square
// ends, on whole pixels: crisp where antialiasing would smear a thin line
// over two rows of grey.
void PainterTarget::FillAxisLine(float x1, float y1, float x2, float y2) {
  const double half = penPixels_ / 2;
  const QPointF from = Map(std::min(x1, x2), std::min(y1, y2));
  const QPointF to = Map(std::max(x1, x2), std::max(y1, y2));
  // With a pen of 1 pixel, a line from x 5 to 20 at y 10 gives left 5, top 10, right 21 and bottom
  // 11: 16 by 1 pixels. A pen of 0.4 rounds to no height here, and the minimum of 1 below keeps
  // the line visible.
  const auto left = static_cast<int>(std::lround(from.x() - half));
  const auto top = static_cast<int>(std::lround(from.y() - half));
  const auto right = static_cast<int>(std::lround(to.x() + half));
  const auto bottom = static_cast<int>(std::lround(to.y() + half));
  SetAntialias(false);  // whole pixels: the plain fill
  painter_->fillRect(QRect(left, top, std::max(1, right - left), std::max(1, bottom - top)), ToQColor(penColour_));
}

QPainterPath& PainterTarget::Gathering(Colour colour, bool filled) {
  // The fill colour is 0 for unfilled shapes, so their style does not depend on the current
  // FillColor.
  const GatheredPaths::Style style{colour, DrawWidth, DrawMode, filled, filled ? FillColor : 0};
  return gathered_.For(style, [this](const GatheredPaths::Style& s, const QPainterPath& p) { DrawGathered(s, p); });
}

void PainterTarget::DrawGathered(const GatheredPaths::Style& style, const QPainterPath& path) {
  // Uses the style stored with the path, because the current attributes may have changed since the
  // shapes were gathered.
  PreparePen(style.stroke, style.width, style.mode);
  PrepareBrush(style.filled, style.fill);
  SetAntialias(style.mode != DrawModeNotXor && antialias);
  painter_->drawPath(path);
}

void PainterTarget::FlushShapes() {
  gathered_.Flush([this](const GatheredPaths::Style& s, const QPainterPath& p) { DrawGathered(s, p); });
}

void PainterTarget::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour,
                         bool box) {
  if (vectorPage) {
    QPainterPath& path = Gathering(colour.value_or(ForeColor), box && FillStyle == FillSolid);
    if (box) {
      path.addRect(QRectF(Map(std::min(x1, x2), std::min(y1, y2)), Map(std::max(x1, x2), std::max(y1, y2))));
    } else {
      path.moveTo(Map(x1, y1));
      path.lineTo(Map(x2, y2));
    }
    return;
  }
  // Must come before FillAxisLine and KeyFor, which use the pen's colour and pixel width.
  PreparePen(colour.value_or(ForeColor));
  if (box) {
    PrepareBrush(FillStyle == FillSolid, FillColor);
    SetAntialias(Smooth());
    painter_->drawRect(QRectF(Map(std::min(x1, x2), std::min(y1, y2)),
                              Map(std::max(x1, x2), std::max(y1, y2))));
    return;
  }
  if (!Stamping()) {
    SetAntialias(Smooth());
    painter_->drawLine(Map(x1, y1), Map(x2, y2));
    return;
  }
  // A line of no length also goes this way and becomes a square of the pen's width.
  if (x1 == x2 || y1 == y2) {
    FillAxisLine(x1, y1, x2, y2);
    return;
  }
  const QPointF from = Map(x1, y1);
  const QPointF along = Map(x2, y2) - from;
  ShapeKey key = KeyFor(ShapeKey::Kind::Line);
  // The key holds the offset between the ends, not the position, so equal lines anywhere on the
  // page share one picture.
  key.size = {PixelUnits(along.x()), PixelUnits(along.y()), 0, 0};
  if (shapes_->StampIfKept(*painter_, key, from)) return;
  const double half = penPixels_ / 2;
  // Relative to the start point; the offset may be negative. An offset of (-30, 40) with a pen of
  // 2 gives a box from (-31, -1) to (1, 41).
  const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(along.x(), along.y())).normalized().adjusted(-half, -half, half, half);
  SetAntialias(Smooth());  // for a shape too large to keep a picture of
  shapes_->Make(*painter_, key, from, bounds,
                [along](QPainter& p, QPointF at) { p.drawLine(at, at + along); });
}

void PainterTarget::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  const bool filled = FillStyle == FillSolid;
  const double r = radius * scale_;
  if (vectorPage) {
    Gathering(colour.value_or(ForeColor), filled).addEllipse(Map(x, y), r, r);
    return;
  }
  PreparePen(colour.value_or(ForeColor));
  PrepareBrush(filled, FillColor);
  if (!Stamping()) {
    SetAntialias(Smooth());
    painter_->drawEllipse(Map(x, y), r, r);
    return;
  }
  ShapeKey key = KeyFor(ShapeKey::Kind::Circle);
  key.filled = filled;
  key.fillColour = filled ? FillColor : 0;
  key.size = {PixelUnits(r), 0, 0, 0};
  const QPointF centre = Map(x, y);
  if (shapes_->StampIfKept(*painter_, key, centre)) return;
  // The outline is centred on the radius, so half the pen lies outside it: radius 10 and pen 2
  // need a box 22 wide.
  const double e = r + penPixels_ / 2;
  SetAntialias(Smooth());  // for a shape too large to keep a picture of
  shapes_->Make(*painter_, key, centre, QRectF(-e, -e, 2 * e, 2 * e),
                [r](QPainter& p, QPointF at) { p.drawEllipse(at, r, r); });
}

void PainterTarget::Arc(float x, float y, float radius, std::optional<Colour> colour, double start,
                        double end, double aspect) {
  const SemiAxes axes = EllipseAxes(radius, aspect);
  const double a = axes.a * scale_;
  const double b = axes.b * scale_;
  const QPointF centre = Map(x, y);
  const double span = ArcSpan(start, end);
  if (vectorPage) {
    // Qt's arcs run counter-clockwise in degrees, through (cx + a cos t,
    // cy - b sin t) as ours do.
    const QRectF box(centre.x() - a, centre.y() - b, 2 * a, 2 * b);
    constexpr double Degrees = 360 / TwoPi;
    QPainterPath& path = Gathering(colour.value_or(ForeColor));
    // Starts a new subpath at the arc's first point; without it arcTo would join this arc to the
    // previous shape by a line.
    path.arcMoveTo(box, start * Degrees);
    path.arcTo(box, start * Degrees, span * Degrees);
    return;
  }
  PreparePen(colour.value_or(ForeColor));
  // drawPath would otherwise fill the area between the open curve and its chord.
  PrepareBrush(false, 0);
  ShapeKey key = KeyFor(ShapeKey::Kind::Arc);
  key.size = {PixelUnits(a), PixelUnits(b), AngleUnits(start), AngleUnits(span)};
  if (Stamping() && shapes_->StampIfKept(*painter_, key, centre)) return;

  // The curve through the points (cx + a cos t, cy - b sin t) for t from start
  // to start + span, so that both ends land exactly where the angles say. The
  // steps in t are as long as keeps every chord within CurveTolerance of the
  // curve (its bend is at most the larger semi-axis): a small curve gets few.
  const double bend = std::max({a, b, CurveTolerance});
  // A chord over a step s leaves a curve of radius R by about R * s * s / 8. For 100 pixels the
  // step is about 0.089, so a full turn takes 71 chords. The lower limit on bend avoids dividing
  // by zero for an empty radius.
  const double step = std::sqrt(8 * CurveTolerance / bend);
  const int segments = std::clamp(static_cast<int>(std::ceil(span / step)), 8, 720);
  auto curve = [=](QPointF c) {
    QPainterPath path(QPointF(c.x() + a * std::cos(start), c.y() - b * std::sin(start)));
    for (int k = 1; k <= segments; ++k) {
      const double t = start + span * k / segments;
      path.lineTo(c.x() + a * std::cos(t), c.y() - b * std::sin(t));
    }
    return path;
  };
  SetAntialias(Smooth());
  if (!Stamping()) {
    painter_->drawPath(curve(centre));
    return;
  }
  const double half = penPixels_ / 2;
  // Bounds come from the curve itself, so a short arc needs a picture of its own extent, not of
  // the whole ellipse.
  shapes_->Make(*painter_, key, centre, curve(QPointF(0, 0)).boundingRect().adjusted(-half, -half, half, half),
                [&curve](QPainter& p, QPointF at) { p.drawPath(curve(at)); });
}

void PainterTarget::PrepareFont() {
  if (FontSize == fontSize_) return;
  fontSize_ = FontSize;
  font_ = QFont(QStringLiteral("DejaVu Sans"));
  // A point is 20 twips: size 10 at 1/15 pixel per twip is 13.3, rounded to 13 pixels. The minimum
  // of 1 keeps the size valid for Qt.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(FontSize * 20.0 * scale_))));
  font_.setHintingPreference(QFont::PreferNoHinting);
  metrics_.emplace(font_, painter_->device());
}

void PainterTarget::TextBox(QPointF topLeft, double width, double height) {
  const QColor back = ToQColor(BackColor);
  if (!shapes_) {
    painter_->fillRect(QRectF(topLeft, QSizeF(width, height)), back);
    return;
  }
  ShapeKey key;
  key.kind = ShapeKey::Kind::Box;
  key.antialias = antialias;
  key.fillColour = BackColor;
  key.size = {PixelUnits(width), PixelUnits(height), 0, 0};
  if (shapes_->StampIfKept(*painter_, key, topLeft)) return;
  shapes_->Make(*painter_, key, topLeft, QRectF(0, 0, width, height),
                [&](QPainter& p, QPointF at) { p.fillRect(QRectF(at, QSizeF(width, height)), back); });
}

void PainterTarget::Print(std::u16string_view text) {
  // Shapes gathered earlier must lie beneath this text.
  FlushShapes();
  PrepareFont();
  const QPointF topLeft = Map(CurrentX, CurrentY);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  SetAntialias(antialias);
  if (texts_) {
    const TextCache::Laid& laid = texts_->Get(text, fontSize_, font_, painter_->device());
    if (!FontTransparent) TextBox(topLeft, laid.width, metrics_->height());
    painter_->setPen(ToQColor(ForeColor));
    // An unknown colour also makes PreparePen set the composition mode again, which Print has
    // changed without updating penMode_.
    penColour_ = NoColour;  // the line pen must be set again
    for (const QGlyphRun& run : laid.glyphs) painter_->drawGlyphRun(topLeft, run);
    return;
  }
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  if (!FontTransparent) TextBox(topLeft, metrics_->horizontalAdvance(s), metrics_->height());
  // Kept apart from fontSize_ because TextWidth may prepare a font without giving it to the
  // painter.
  if (painterFontSize_ != fontSize_) {
    painter_->setFont(font_);
    painterFontSize_ = fontSize_;
  }
  painter_->setPen(ToQColor(ForeColor));
  penColour_ = NoColour;  // the line pen must be set again
  // drawText places the baseline, while CurrentY is the top of the text, hence the ascent.
  painter_->drawText(QPointF(topLeft.x(), topLeft.y() + metrics_->ascent()), s);
}

// Measured in device pixels and divided by the scale, so the result is in twips; nothing is drawn.
float PainterTarget::TextWidth(std::u16string_view text) {
  PrepareFont();
  if (texts_) return static_cast<float>(texts_->Get(text, fontSize_, font_, painter_->device()).width / scale_);
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  return static_cast<float>(metrics_->horizontalAdvance(s) / scale_);
}

void PainterTarget::Clear() {
  // Shapes still waiting are dropped undrawn, since they belong to what is being cleared.
  gathered_.Forget();
  // One fill of whole pixels over the whole device.
  FillArea(QRect(0, 0, painter_->device()->width(), painter_->device()->height()), BackColor);
}

void PainterTarget::FillArea(const QRect& area, Colour colour) {
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(area, ToQColor(colour));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The painter is left in source-over mode, so the next PreparePen must set its mode again, even
  // for the same pen.
  penMode_ = -1;
}

}  // namespace ulvo
