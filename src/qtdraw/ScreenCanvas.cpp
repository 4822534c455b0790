#include "qtdraw/ScreenCanvas.h"

#include "render/PageGeometry.h"

#include <cmath>

namespace ulvo {

ScreenCanvas::ScreenCanvas(double widthTwips, double heightTwips, double logicalDpi,
                           double devicePixelRatio)
    : dpi_(logicalDpi), dpr_(devicePixelRatio) {
  const double pixelsPerTwip = logicalDpi * devicePixelRatio / 1440.0;
  const int w = std::max(1, static_cast<int>(std::lround(widthTwips * pixelsPerTwip)));
  const int h = std::max(1, static_cast<int>(std::lround(heightTwips * pixelsPerTwip)));
  image_ = QImage(w, h, QImage::Format_RGB32);
  image_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&image_);
  Attach(painter_.get(), pixelsPerTwip, devicePixelRatio * logicalDpi / 96.0);
  // Every keystroke draws the page again, nearly all of it as before.
  ReuseDrawing(true);
  FontTransparent = false;
  BackColor = White;
}

ScreenCanvas::~ScreenCanvas() {
  if (painter_) painter_->end();
}

void ScreenCanvas::SetPage(int page) { pageTop_ = page::PageTop(page) - page::PageTop(shown_); }

}  // namespace ulvo
