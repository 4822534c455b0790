#include "app/CanvasWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace ulvo {

namespace {
// The band behind selected tokens: multiplied into the page, so that ink
// stays black over it.
const QColor BandColour(190, 215, 255);
// Behind a bar whose durations do not add up.
const QColor WarningColour(255, 215, 215);

// The rows of one strip of the page's image: a tenth of a page at 100 %
// and ratio 1, a few of them in view at any zoom.
constexpr int StripRows = 1024;

QRectF InPixels(const Band& b, double scale) {
  return QRectF(QPointF(b.left, b.top) * scale, QPointF(b.right, b.bottom) * scale);
}
}  // namespace

CanvasWidget::CanvasWidget(ScreenCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  // A long piece is held only where it is in view.
  canvas_.SetStripHeight(StripRows);
  canvas_.KeepAround(InImage(InView()));
  FitImage();
}

QSize CanvasWidget::sizeHint() const {
  const QSize image = canvas_.imageSize();
  const double dpr = canvas_.devicePixelRatio();
  return QSize(static_cast<int>(image.width() / dpr), static_cast<int>(image.height() / dpr));
}

void CanvasWidget::FitImage() { setFixedSize(sizeHint()); }

QRect CanvasWidget::InWidget(const QRect& imagePixels) const {
  const double dpr = canvas_.devicePixelRatio();
  return QRectF(QPointF(imagePixels.topLeft()) / dpr, QSizeF(imagePixels.size()) / dpr)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

QRect CanvasWidget::InImage(const QRect& widgetPixels) const {
  const double dpr = canvas_.devicePixelRatio();
  return QRectF(QPointF(widgetPixels.topLeft()) * dpr, QSizeF(widgetPixels.size()) * dpr).toAlignedRect();
}

QRect CanvasWidget::InView() const {
  const QWidget* viewport = parentWidget();
  if (!viewport) return rect();
  return rect() & QRect(mapFromParent(QPoint(0, 0)), viewport->size());
}

QRegion CanvasWidget::Overlay() const {
  QRegion overlay;
  const QRect marks = canvas_.MarksArea();
  if (!marks.isEmpty()) overlay += InWidget(marks);
  const double scale = canvas_.pixelsPerTwip();
  for (const auto* bands : {&selectionBands, &warningBands})
    if (*bands)
      for (const Band& b : (*bands)()) overlay += InWidget(InPixels(b, scale).toAlignedRect());
  return overlay;
}

void CanvasWidget::Refresh() {
  // Only the changed part of the page goes to the screen again: at a device
  // pixel ratio of 2 the whole page is millions of pixels.
  QRegion region = overlayShown_;
  overlayShown_ = Overlay();
  region += overlayShown_;
  const QRect changed = canvas_.Flush();
  if (!changed.isEmpty()) region += InWidget(changed);
  if (!region.isEmpty()) update(region);
}

QPointF CanvasWidget::PagePoint(QPointF position) const {
  return position * canvas_.devicePixelRatio() / canvas_.pixelsPerTwip();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The parts of the page out of view are let go; those that come into view
  // are painted now.
  canvas_.KeepAround(InImage(InView()));
  // Device pixels of the image onto device pixels of the screen: no scaling.
  // (The painter is clipped to the exposed part.)
  const double dpr = canvas_.devicePixelRatio();
  painter.scale(1 / dpr, 1 / dpr);
  canvas_.DrawArea(painter, InImage(event->rect()));
  const double scale = canvas_.pixelsPerTwip();
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  if (warningBands)
    for (const Band& b : warningBands()) painter.fillRect(InPixels(b, scale), WarningColour);
  if (selectionBands)
    for (const Band& b : selectionBands()) painter.fillRect(InPixels(b, scale), BandColour);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  canvas_.DrawMarks(painter);
  // Once the frame is shown, the strips just out of view are painted, so
  // that a glide brings in pixels already made.
  if (!aheadAsked_) {
    aheadAsked_ = true;
    QTimer::singleShot(0, this, [this] {
      aheadAsked_ = false;
      canvas_.PaintAhead();
    });
  }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  emit pagePressed(PagePoint(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) emit pageDragged(PagePoint(event->position()));
}

}  // namespace ulvo
