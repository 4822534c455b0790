#pragma once
// The help of the "Yardim" menu: the help file "Yardim01.chm" from the
// program's folder, opened with the desktop's handler for it; where there is
// no such file or no handler takes it, the built-in quick reference in a
// window of its own.
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <functional>

namespace ulvo {

class HelpWindow {
 public:
  explicit HelpWindow(QWidget& owner);

  // Where the help file is: the program's folder, whatever the working folder.
  void SetUpHelp(const QString& programFolder);
  void ShowHelp();

  QWidget* HelpOwnerWindow;
  QString HelpFilePath;
  // The desktop's handler for a file; true when one took it.
  std::function<bool(const QUrl&)> openUrl;
  // The quick reference window, once it has been shown.
  QTextBrowser* quickReference() const { return reference_; }

 private:
  QTextBrowser* reference_ = nullptr;
};

}  // namespace ulvo
