#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QKeyEvent>

#include "app/QuickReference.h"
#include "app/WindowFit.h"

namespace ulvo {

namespace {

// The quick reference in a window of its own, which Esc closes as it closes a dialog.
class ReferenceWindow : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget& owner)
    : HelpOwnerWindow(&owner), openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

void HelpWindow::SetUpHelp(const QString& programFolder) {
  HelpFilePath = QDir(programFolder).filePath(QStringLiteral("Yardim01.chm"));
}

void HelpWindow::ShowHelp() {
  if (!HelpFilePath.isEmpty() && QFileInfo(HelpFilePath).isFile() &&
      openUrl(QUrl::fromLocalFile(HelpFilePath)))
    return;
  if (!reference_) {
    reference_ = new ReferenceWindow(HelpOwnerWindow);
    reference_->setWindowFlag(Qt::Window);
    reference_->setWindowTitle(QStringLiteral("Ulvo 1.0 - Yardim"));
    reference_->setHtml(QuickReferenceHtml());
    const QScreen* screen = HelpOwnerWindow->screen();
    reference_->resize(screen ? FitWindow(QSize(640, 720), screen->availableGeometry().size(), WindowFrameGuess)
                              : QSize(640, 720));
  }
  reference_->show();
  reference_->raise();
  reference_->activateWindow();
}

}  // namespace ulvo
