#pragma once
// What the commands ask of the user and the machine, done with Qt: the beep,
// message and question boxes, the file and print dialogs, the signature and
// slope dialogs, and the main window's scrolling, caption, help and closing.
#include <QDialog>
#include <QString>
#include <functional>

#include "platform/Platform.h"

namespace ulvo {

class MainWindow;

// Runs one modal dialog and gives its result (QDialog::Accepted or a button
// of a message box). The program uses exec(); tests put in their own, which
// look at the dialog and answer it without blocking.
using DialogRunner = std::function<int(QDialog&)>;

class QtPlatform : public Platform {
 public:
  explicit QtPlatform(MainWindow& window);

  void Beep() override;
  void ExplainRefusal(std::string_view reason) override;
  void ShowStatus(std::string_view text) override;
  void Message(std::string_view text) override;
  // A message whose first line is said to the user; the lines after it (a
  // library's own words) wait under "Ayrıntılar".
  void MessageWithDetails(std::string_view text);
  Answer Ask(std::string_view question) override;

  FileChoice ChooseFileToOpen() override;
  FileChoice ChooseFileToSave(std::string_view initialPath) override;
  PrinterChoice ChoosePrinter() override;
  // The save dialog of "Dışa aktar…": a name of one of filters' kinds (the
  // chosen kind's extension added when the name has none).
  // The export's file; exactAlters in and out: the MusicXML check box.
  FileChoice ChooseExportFile(const QString& filters, bool& exactAlters);

  void ShowSignatureDialog(SignatureFields& form) override;
  void ShowSlopeDialog(SlopeFields& form) override;
  void ShowPieceInfoDialog(PieceInfoFields& form) override;
  void ShowTuningDialog(TuningFields& form) override;
  void ShowLyricsDialog(LyricsFields& form) override;
  void ShowSectionMarkDialog(SectionMarkFields& form) override;

  void FollowCaret(float caretY) override;
  void ScrollToTop() override;
  void SetCaption(std::string_view caption) override;
  void ShowHelp() override;
  void ShowAbout() override;
  void CloseWindow() override;

  int Run(QDialog& dialog) const;
  DialogRunner runDialog;

 private:
  // The window a new dialog belongs to: an open modal dialog, else the main window.
  QWidget* Owner() const;

  MainWindow& window_;
};

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ulvo
