#include "app/RecoveryKeeper.h"

#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "app/QtPlatform.h"
#include "app/RecoveryBar.h"
#include "commands/DocumentCommands.h"

namespace ulvo {

namespace {

QString WhoseCopy(const LeftCopy& copy) {
  if (copy.documentPath.empty()) return QStringLiteral("isimsiz bir nota");
  return QStringLiteral("«%1»").arg(QFile::decodeName(QByteArray::fromStdString(copy.documentPath)));
}

QString WhenWritten(const LeftCopy& copy) {
  return QDateTime::fromSecsSinceEpoch(copy.time).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The file's name without its folder, for the caption (shown, not opened).
std::string TitleOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return QFile::decodeName(QByteArray::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1)))
      .toStdString();
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(QMainWindow& window, Layout& layout, Editor& editor, QtPlatform& platform,
                               std::string folder)
    : QObject(&window), window_(window), layout_(layout), editor_(editor), platform_(platform),
      copy_(std::move(folder)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { KeepNow(); });
}

void RecoveryKeeper::Changed() {
  if (!layout_.doc.Modified) {
    timer_.stop();
    copy_.Remove();
    return;
  }
  if (!timer_.isActive()) {
    firstPending_.start();
    timer_.start(Pause);
  } else if (firstPending_.elapsed() < LongestWait - Pause) {
    timer_.start(Pause);
  }
}

void RecoveryKeeper::KeepNow() {
  if (!layout_.doc.Modified) {
    copy_.Remove();
    return;
  }
  std::string error;
  if (!copy_.Keep(layout_.doc, error))
    window_.statusBar()->showMessage(QStringLiteral("Kurtarma kopyası yazılamadı: ") + FromUtf8(error), 10000);
}

void RecoveryKeeper::Offer() {
  left_ = FindLeftCopies(copy_.folder());
  if (action_) action_->setEnabled(!left_.empty());
  if (!bar_) return;
  if (left_.empty()) {
    bar_->Offer({});
    return;
  }
  QString line = QStringLiteral("Saklanmamış değişiklikler kurtarılabilir: %1, %2 tarihli kopya")
                     .arg(WhoseCopy(left_.front()), WhenWritten(left_.front()));
  if (left_.size() > 1) line += QStringLiteral(" (ve %1 kopya daha)").arg(left_.size() - 1);
  bar_->Offer(line + QLatin1Char('.'));
}

void RecoveryKeeper::SetBar(RecoveryBar& bar) {
  bar_ = &bar;
  connect(&bar, &RecoveryBar::restoreChosen, this, [this] {
    Offer();
    if (!left_.empty()) Restore(left_.front());
  });
  connect(&bar, &RecoveryBar::discardChosen, this, [this] {
    Offer();
    if (!left_.empty()) Discard(left_.front());
  });
}

void RecoveryKeeper::Recover() {
  Offer();
  if (left_.empty()) {
    platform_.Message("Kurtarılacak bir kopya yok.");
    return;
  }
  const LeftCopy copy = left_.front();
  QMessageBox box(QMessageBox::Question, QStringLiteral("Ulvo"),
                  QStringLiteral("Ulvo'nun önceki bir çalışmasından saklanmamış değişiklikler kaldı: %1, %2 tarihli "
                                 "kopya.\n\nGeri yüklensin mi, atılsın mı?")
                      .arg(WhoseCopy(copy), WhenWritten(copy)),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &window_);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Geri yükle"));
  box.button(QMessageBox::No)->setText(QStringLiteral("At"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Vazgeç"));
  box.setDefaultButton(QMessageBox::Yes);
  switch (platform_.Run(box)) {
    case QMessageBox::Yes:
      Restore(copy);
      break;
    case QMessageBox::No:
      Discard(copy);
      break;
    default:
      break;
  }
}

void RecoveryKeeper::Restore(const LeftCopy& copy) {
  // The document open now is asked about first, as by Open.
  if (!AskToSave(layout_)) return;
  TakeDocument(layout_, copy.score, copy.documentPath, TitleOf(copy.documentPath));
  layout_.doc.Modified = true;
  editor_.ClearHistory();
  // The restored changes are kept by this run before the old copy goes.
  KeepNow();
  if (copy_.Kept()) Discard(copy);
  if (restored) restored();
}

void RecoveryKeeper::Discard(const LeftCopy& copy) {
  DiscardLeftCopy(copy);
  Offer();
}

void RecoveryKeeper::Closing() {
  timer_.stop();
  copy_.Remove();
}

}  // namespace ulvo
