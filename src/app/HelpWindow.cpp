#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QShortcut>

#include "app/QuickReference.h"
#include "app/WindowFit.h"

namespace ulvo {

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
    reference_ = new QTextBrowser(HelpOwnerWindow);
    reference_->setWindowFlag(Qt::Window);
    reference_->setWindowTitle(QStringLiteral("Ulvo 1.0 - Yardim"));
    reference_->setHtml(QuickReferenceHtml());
    // Esc closes it, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), reference_);
    QObject::connect(close, &QShortcut::activated, reference_, &QWidget::close);
    const QScreen* screen = HelpOwnerWindow->screen();
    reference_->resize(screen ? FitWindow(QSize(640, 720), screen->availableGeometry().size(), WindowFrameGuess)
                              : QSize(640, 720));
  }
  reference_->show();
  reference_->raise();
  reference_->activateWindow();
}

}  // namespace ulvo
