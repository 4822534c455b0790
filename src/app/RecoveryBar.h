#pragma once
// The offer of a copy left by a run that ended without closing: a bar across
// the top of the page area with the score's name, the copy's time and two
// buttons. The page stays in use while it shows.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ulvo {

class RecoveryBar : public QFrame {
  Q_OBJECT
 public:
  explicit RecoveryBar(QWidget* parent);

  // Shows the offer in `text`; an empty text hides the bar.
  void Offer(const QString& text);

  QLabel& line() { return *line_; }
  QPushButton& restore() { return *restore_; }
  QPushButton& discard() { return *discard_; }

 signals:
  void restoreChosen();
  void discardChosen();

 private:
  QLabel* line_;
  QPushButton* restore_;
  QPushButton* discard_;
};

}  // namespace ulvo
