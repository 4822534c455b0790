#include "app/SplashWindow.h"

#include <QPainter>
#include <QScreen>

#include "app/Twips.h"
#include "app/WindowFit.h"

namespace ulvo {

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      logo_(QStringLiteral(":/ulvo/logo.png")) {
  setWindowTitle(QStringLiteral("Ulvo 1.0"));
  const double ppt = PixelsPerTwip(this);
  const QRect place = TwipsRect(2820, 1665, 7185, 6585, ppt);
  setFixedSize(place.size());
  if (const QScreen* screen = this->screen()) {
    // On a small or scaled screen the logo shrinks to fit, and comes nearer
    // the corner so that all of it shows.
    const QRect available = screen->availableGeometry();
    setFixedSize(FitKeepingShape(place.size(), available.size(), WindowFrameGuess));
    const QRect framed(available.topLeft() + place.topLeft(),
                       size().grownBy(WindowFrameGuess));
    move(KeepInside(framed, available));
  }

  timer_.setSingleShot(true);
  timer_.setInterval(ShowTime);
  connect(&timer_, &QTimer::timeout, this, &SplashWindow::Finish);
  timer_.start();
}

void SplashWindow::Finish() {
  if (done_) return;
  done_ = true;
  timer_.stop();
  emit finished();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), logo_);
}

void SplashWindow::mousePressEvent(QMouseEvent*) { Finish(); }
void SplashWindow::keyPressEvent(QKeyEvent*) { Finish(); }

}  // namespace ulvo
