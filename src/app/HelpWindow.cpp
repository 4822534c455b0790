#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "app/QuickReference.h"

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
    reference_->resize(640, 720);
  }
  reference_->show();
  reference_->raise();
  reference_->activateWindow();
}

}  // namespace ulvo
