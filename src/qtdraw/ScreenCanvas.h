#pragma once
// The screen canvas: a persistent image of the page that the main window
// shows. Twips map to pixels through the screen's logical DPI and the
// device pixel ratio, so the page stays sharp on high-resolution screens.
#include <QImage>
#include <QPainter>
#include <memory>

#include "qtdraw/PainterTarget.h"

namespace ulvo {

class ScreenCanvas : public PainterTarget {
 public:
  // widthTwips x heightTwips of page, at logicalDpi and devicePixelRatio.
  ScreenCanvas(double widthTwips, double heightTwips, double logicalDpi = 96,
               double devicePixelRatio = 1);
  ~ScreenCanvas() override;

  // The image in device pixels; shown at size() / devicePixelRatio.
  const QImage& image() const { return image_; }
  double devicePixelRatio() const { return dpr_; }
  double logicalDpi() const { return dpi_; }
  // The pages stand one under the other with a gap between them.
  void SetPage(int page) override;
  // An image of one page: page `shown` at the image's top, the others
  // outside it.
  void ShowPage(int shown) { shown_ = shown; }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  double dpi_;
  double dpr_;
  int shown_ = 1;
};

}  // namespace ulvo
