#pragma once
// The splash window "Ulvo 1.0" with the logo picture. It finishes after five
// seconds, on a click or on a key, whichever comes first, and only once.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace ulvo {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int ShowTime = 5000;  // ms

  SplashWindow();
  // Shows the main window's turn: stops the timer and emits finished once.
  void Finish();
  QTimer& Timer1() { return timer_; }

 signals:
  void finished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap logo_;
  QTimer timer_;
  bool done_ = false;
};

}  // namespace ulvo
