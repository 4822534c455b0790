#pragma once
// The editor's side of recovery copies: a copy of the modified score is
// written a few seconds after the last change (never while a key is being
// handled) and removed when the score is saved or the window closes normally.
// Copies left by a run that ended otherwise are offered, once the first
// document is begun, by a bar over the page and the "Kurtar…" entry of the
// Dosya menu: restore the newest, or throw it away.
#include <QAction>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/Recovery.h"
#include "render/Layout.h"
#include "edit/Editor.h"

namespace ulvo {

class QtPlatform;
class RecoveryBar;

class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  // Milliseconds from the last change to the copy; typing on without a pause
  // still gets a copy this long after the first change not yet kept.
  static constexpr int Pause = 2000;
  static constexpr int LongestWait = 10000;

  RecoveryKeeper(QMainWindow& window, Layout& layout, Editor& editor, QtPlatform& platform, std::string folder);

  // After every key and command: the copy follows the document.
  void Changed();
  // Looks for copies left by earlier runs and offers the newest.
  void Offer();
  // The "Kurtar…" entry: restore the newest left copy or throw it away.
  void Recover();
  // The bar that offers the newest left copy with its two buttons.
  void SetBar(RecoveryBar& bar);
  // Called after a copy has been restored, to show it.
  std::function<void()> restored;
  // The window closes normally: no copy stays.
  void Closing();

  void SetAction(QAction* action) {
    action_ = action;
    action_->setEnabled(false);
  }
  const std::vector<LeftCopy>& leftCopies() const { return left_; }
  const RecoveryCopy& copy() const { return copy_; }

 private:
  void KeepNow();
  void Restore(const LeftCopy& copy);
  void Discard(const LeftCopy& copy);

  QMainWindow& window_;
  Layout& layout_;
  Editor& editor_;
  QtPlatform& platform_;
  RecoveryCopy copy_;
  std::vector<LeftCopy> left_;
  QTimer timer_;
  QElapsedTimer firstPending_;
  QAction* action_ = nullptr;
  RecoveryBar* bar_ = nullptr;
};

}  // namespace ulvo
