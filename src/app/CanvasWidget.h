#pragma once
// Shows the screen canvas image, the page-shaped white drawing surface, at
// its logical size (the image itself has the screen's device pixel ratio and
// the zoom), pixel for pixel; over it the caret, the light band behind a
// selection and the light red one behind a bar that does not add up, which
// never reach the image. Only the part of the image in view is held (see
// ScreenCanvas::KeepAround). Clicks and drags on the page are
// handed on in twips of the page.
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "edit/PagePoints.h"
#include "qtdraw/ScreenCanvas.h"

namespace ulvo {

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasWidget(ScreenCanvas& canvas, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // Takes the size of the image again (after a zoom).
  void FitImage();
  // Shows what changed since the last time: the page's changed area and the
  // caret and selection where they were and where they are now.
  void Refresh();

  // The bands to show behind the selected tokens, in twips.
  std::function<std::vector<Band>()> selectionBands;
  // The bands behind bars that do not add up (light red), in twips.
  std::function<std::vector<Band>()> warningBands;
  // A point of the page in twips for a position in the widget.
  QPointF PagePoint(QPointF position) const;

 signals:
  // The left button pressed (extend: with Shift) or dragged over the page.
  void pagePressed(QPointF twips, bool extend);
  void pageDragged(QPointF twips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The area in widget pixels of a rectangle of image pixels.
  QRect InWidget(const QRect& imagePixels) const;
  // The area in image pixels of a rectangle of widget pixels.
  QRect InImage(const QRect& widgetPixels) const;
  // The part of the widget its viewport shows.
  QRect InView() const;
  // Where the caret and the selection bands stand, in widget pixels.
  QRegion Overlay() const;

  ScreenCanvas& canvas_;
  QRegion overlayShown_;  // the caret and bands at the last Refresh
  bool aheadAsked_ = false;  // the strips beside the view are painted when idle
};

}  // namespace ulvo
