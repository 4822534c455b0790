#pragma once
// Shows the screen canvas image, the page-shaped white drawing surface, at
// its logical size (the image itself has the screen's device pixel ratio).
#include <QWidget>

#include "qtdraw/ScreenCanvas.h"

namespace ulvo {

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasWidget(ScreenCanvas& canvas, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenCanvas& canvas_;
};

}  // namespace ulvo
