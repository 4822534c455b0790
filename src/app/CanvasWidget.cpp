#include "app/CanvasWidget.h"

#include <QPainter>

namespace ulvo {

CanvasWidget::CanvasWidget(ScreenCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  setFixedSize(sizeHint());
}

QSize CanvasWidget::sizeHint() const {
  const QImage& image = canvas_.image();
  const double dpr = canvas_.devicePixelRatio();
  return QSize(static_cast<int>(image.width() / dpr), static_cast<int>(image.height() / dpr));
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(sizeHint())), canvas_.image());
}

}  // namespace ulvo
