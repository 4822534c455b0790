#pragma once
// The Qt application object that fonts and painting need, always on the
// offscreen platform (whatever QT_QPA_PLATFORM says), so that ulvo-cli runs
// without a display.
#include <QGuiApplication>
#include <memory>

namespace ulvo::cli {

class HeadlessGui {
 public:
  explicit HeadlessGui(char* program);

 private:
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace ulvo::cli
