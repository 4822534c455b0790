#include "app/QtPlatform.h"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "app/AboutDialog.h"
#include "app/LyricsDialog.h"
#include "app/SectionMarkDialog.h"
#include "app/MainWindow.h"
#include "app/PieceInfoDialog.h"
#include "app/TuningDialog.h"
#include "app/SignatureDialog.h"
#include "app/SlopeDialog.h"
#include "qtdraw/PageJobs.h"

namespace ulvo {

namespace {

const QString FileFilter = QStringLiteral("Ulvo (*.ulv)");
// Files saved under a name without the extension show up in the Aç dialog too.
const QString AllFilesFilter = QStringLiteral("Tüm dosyalar (*)");
// Scores of other programs and of the makam corpus, brought in when opened.
const QString MusicXmlFilter = QStringLiteral("MusicXML (*.musicxml *.xml *.mxl)");
const QString EventFileFilter = QStringLiteral("Olay dosyası (*.mu2)");
// Every kind Aç reads, in one list.
const QString SupportedFilter = QStringLiteral("Desteklenen tüm dosyalar (*.ulv *.musicxml *.xml *.mxl *.mu2)");
// Message boxes wide enough for their caption and a sentence on one line.
constexpr int MessageMinimumWidth = 360;

// The box no narrower than MessageMinimumWidth logical pixels.
void Widen(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(MessageMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
const QString MessageCaption = QStringLiteral("Ulvo");

FileChoice ChosenFile(const QFileDialog& dialog) {
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  const QString path = files.first();
  // The path in the system's bytes for file names; the title for the caption.
  return {DialogOutcome::Chosen, QFile::encodeName(path).toStdString(), QFileInfo(path).fileName().toStdString(), {}};
}

}  // namespace

QtPlatform::QtPlatform(MainWindow& window) : window_(window) {}

int QtPlatform::Run(QDialog& dialog) const { return runDialog ? runDialog(dialog) : dialog.exec(); }

QWidget* QtPlatform::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return &window_;
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::ExplainRefusal(std::string_view reason) { window_.status().ShowReason(reason); }

void QtPlatform::ShowStatus(std::string_view text) { window_.status().ShowReason(text); }

void QtPlatform::Message(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, MessageCaption, FromUtf8(text), QMessageBox::Ok, Owner());
  Widen(box);
  Run(box);
}

void QtPlatform::MessageWithDetails(std::string_view text) {
  const std::size_t end = text.find('\n');
  QMessageBox box(QMessageBox::Warning, MessageCaption, FromUtf8(text.substr(0, end)), QMessageBox::Ok, Owner());
  if (end != std::string_view::npos) box.setDetailedText(FromUtf8(text.substr(end + 1)));
  Widen(box);
  Run(box);
}

Answer QtPlatform::Ask(std::string_view question) {
  QMessageBox box(QMessageBox::Question, MessageCaption, FromUtf8(question),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner());
  Widen(box);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (Run(box)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

FileChoice QtPlatform::ChooseFileToOpen() {
  QFileDialog dialog(Owner(), QStringLiteral("Aç"));
  dialog.setNameFilters({FileFilter, SupportedFilter, MusicXmlFilter, EventFileFilter, AllFilesFilter});
  dialog.selectNameFilter(FileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The name is taken as typed; a file that is not there fails on reading.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (Run(dialog) != QDialog::Accepted) return {};
  return ChosenFile(dialog);
}

FileChoice QtPlatform::ChooseFileToSave(std::string_view initialPath) {
  QFileDialog dialog(Owner(), QStringLiteral("isimlendirip Sakla"), QString(), FileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(QString());  // the name is used exactly as typed
  if (!initialPath.empty())
    dialog.selectFile(QFile::decodeName(QByteArray(initialPath.data(), static_cast<qsizetype>(initialPath.size()))));
  if (Run(dialog) != QDialog::Accepted) return {};
  return ChosenFile(dialog);
}

FileChoice QtPlatform::ChooseExportFile(const QString& filters, bool& exactAlters) {
  QFileDialog dialog(Owner(), QStringLiteral("Dışa aktar"), QString(), filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // MusicXML: exact alters everywhere, or as MuseScore 3 reads them.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* exact = new QCheckBox(QStringLiteral("MusicXML'de bütün komalar tam (MuseScore 3 diyez ve bemolleri yuvarlar)"));
  exact->setObjectName(QStringLiteral("chkTamKoma"));
  exact->setChecked(exactAlters);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(exact, grid->rowCount(), 0, 1, -1);
  // A name without an extension takes the chosen kind's first one.
  const auto suffixOf = [](const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    return star < 0 ? QString() : filter.mid(star + 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
  };
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
  if (Run(dialog) != QDialog::Accepted) return {};
  exactAlters = exact->isChecked();
  return ChosenFile(dialog);
}

PrinterChoice QtPlatform::ChoosePrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), Owner());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (Run(dialog) != QDialog::Accepted) return {};
  PrinterChoice choice;
  if (printer->printRange() == QPrinter::PageRange) {
    choice.fromPage = printer->fromPage();
    choice.toPage = printer->toPage();
  }
  choice.job = MakePrinterJob(std::move(printer), choice.error);
  choice.outcome = choice.job ? DialogOutcome::Chosen : DialogOutcome::Failed;
  return choice;
}

void QtPlatform::ShowSignatureDialog(SignatureFields& form) {
  SignatureDialog dialog(form, Owner());
  Run(dialog);
}

void QtPlatform::ShowSlopeDialog(SlopeFields& form) {
  SlopeDialog dialog(form, Owner());
  Run(dialog);
}

void QtPlatform::ShowPieceInfoDialog(PieceInfoFields& form) {
  PieceInfoDialog dialog(form, Owner());
  Run(dialog);
}

void QtPlatform::ShowTuningDialog(TuningFields& form) {
  TuningDialog dialog(form, Owner());
  Run(dialog);
}

void QtPlatform::ShowLyricsDialog(LyricsFields& form) {
  LyricsDialog dialog(form, Owner());
  Run(dialog);
}

void QtPlatform::ShowSectionMarkDialog(SectionMarkFields& form) {
  SectionMarkDialog dialog(form, Owner());
  Run(dialog);
}

void QtPlatform::ShowAbout() {
  AboutDialog dialog(Owner());
  Run(dialog);
}

void QtPlatform::FollowCaret(float caretY) {
  window_.scroller().FollowCaret(caretY);
  window_.scroller().FollowCaretSideways(window_.layout().caret.CaretX + 180);
}
void QtPlatform::ScrollToTop() { window_.scroller().ScrollToTop(); }
void QtPlatform::SetCaption(std::string_view caption) { window_.setWindowTitle(FromUtf8(caption)); }
void QtPlatform::ShowHelp() { window_.help().ShowHelp(); }
void QtPlatform::CloseWindow() { window_.close(); }

}  // namespace ulvo
