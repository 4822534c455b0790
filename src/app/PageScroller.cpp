#include "app/PageScroller.h"

#include <QEvent>
#include <cmath>
#include <cstdlib>

namespace ulvo {

PageScroller::PageScroller(QWidget& viewport, QWidget& canvas, QScrollBar& bar,
                           double canvasHeightTwips, double pixelsPerTwip)
    : viewport_(viewport),
      canvas_(canvas),
      bar_(bar),
      canvasHeight_(canvasHeightTwips),
      pixelsPerTwip_(pixelsPerTwip) {
  timer_.setInterval(GlideInterval);
  connect(&timer_, &QTimer::timeout, this, &PageScroller::ScrollGlide);
  connect(&bar_, &QScrollBar::valueChanged, this, &PageScroller::ScrollChanged);
  // The window manager decides the client height; the range follows it.
  viewport_.installEventFilter(this);
  ScrollSetup();
}

double PageScroller::ClientHeight() const { return viewport_.height() / pixelsPerTwip_; }

void PageScroller::ScrollSetup() {
  const long maximum = std::lround(canvasHeight_ - ClientHeight());
  bar_.setRange(0, static_cast<int>(std::max(0L, maximum)));
  bar_.setPageStep(LargeChange);
  bar_.setSingleStep(SystemHeight);
  timer_.stop();
  canvasTop_ = static_cast<float>(-bar_.value());
  PlaceCanvas();
}

void PageScroller::ScrollChanged() {
  timer_.start();
  canvas_.setFocus();
}

void PageScroller::ScrollGlide() {
  const float v = static_cast<float>(bar_.value());
  const float t = canvasTop_;
  if (std::fabs(v + t) > 1) {
    canvasTop_ = (t - v) / 2;
  } else {
    canvasTop_ = -v;
    timer_.stop();
  }
  PlaceCanvas();
}

void PageScroller::FollowCaret(float caretY) {
  // Measured from where the glide is heading, not from where the canvas is
  // part way through it: several caret drawings within one glide (fast
  // typing, key repeat) then move the view once instead of running it away.
  const int v = bar_.value();
  const double h = ClientHeight();
  const double t = -v;
  const int maximum = bar_.maximum();
  if (h - t - SystemHeight < caretY) {
    bar_.setValue(v >= maximum - SystemHeight ? maximum : v + SystemHeight);
  } else if (SystemHeight - t > caretY) {
    bar_.setValue(v <= SystemHeight ? 0 : v - SystemHeight);
  }
}

void PageScroller::ScrollToTop() {
  timer_.stop();
  {
    const QSignalBlocker quiet(bar_);
    bar_.setValue(0);
  }
  canvasTop_ = 0;
  PlaceCanvas();
}

void PageScroller::PlaceCanvas() {
  canvas_.move(0, static_cast<int>(std::lround(canvasTop_ * pixelsPerTwip_)));
}

bool PageScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &viewport_ && event->type() == QEvent::Resize) ScrollSetup();
  return QObject::eventFilter(watched, event);
}

}  // namespace ulvo
