#include "app/PageScroller.h"

#include <QEvent>
#include <algorithm>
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
  if (sideways_) {
    const int overhang = std::max(0, canvas_.width() - viewport_.width());
    sideways_->setRange(0, overhang);
    sideways_->setPageStep(std::max(1, viewport_.width()));
    sideways_->setSingleStep(std::max(1, viewport_.width() / 10));
    sideways_->setVisible(overhang > 0);
  }
  PlaceCanvas();
}

void PageScroller::SetHorizontalBar(QScrollBar& bar) {
  sideways_ = &bar;
  connect(sideways_, &QScrollBar::valueChanged, this, [this] { PlaceCanvas(); });
  ScrollSetup();
}

void PageScroller::SetPixelsPerTwip(double pixelsPerTwip) {
  pixelsPerTwip_ = pixelsPerTwip;
  ScrollSetup();
}

void PageScroller::FollowCaretSideways(float caretX) {
  if (!sideways_ || sideways_->isHidden()) return;
  const double margin = 2 * 240 * pixelsPerTwip_;
  const double x = caretX * pixelsPerTwip_;
  const int left = sideways_->value();
  const int width = viewport_.width();
  if (x < left + margin) sideways_->setValue(static_cast<int>(x - margin));
  else if (x > left + width - margin) sideways_->setValue(static_cast<int>(x - width + margin));
}

void PageScroller::ScrollBy(int twips) {
  bar_.setValue(std::clamp(bar_.value() + twips, bar_.minimum(), bar_.maximum()));
}

void PageScroller::BringIntoView(float caretY) {
  const double h = ClientHeight();
  const double v = bar_.value();
  double target = v;
  if (h + v - pitch_ < caretY) target = caretY + pitch_ - h;
  else if (pitch_ + v > caretY) target = caretY - 2 * pitch_;
  if (target == v) return;
  {
    const QSignalBlocker quiet(bar_);
    bar_.setValue(std::clamp(static_cast<int>(std::lround(target)), bar_.minimum(), bar_.maximum()));
  }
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
  if (h - t - pitch_ < caretY) {
    bar_.setValue(v >= maximum - pitch_ ? maximum : v + pitch_);
  } else if (pitch_ - t > caretY) {
    bar_.setValue(v <= pitch_ ? 0 : v - pitch_);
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
  const int left = sideways_ && !sideways_->isHidden() ? -sideways_->value() : 0;
  canvas_.move(left, static_cast<int>(std::lround(canvasTop_ * pixelsPerTwip_)));
}

bool PageScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &viewport_ && event->type() == QEvent::Resize) ScrollSetup();
  return QObject::eventFilter(watched, event);
}

}  // namespace ulvo
