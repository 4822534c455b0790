#pragma once
// Everything the program asks of the user or the machine: the beep, message
// and question boxes, the file and print dialogs, the modal dialogs (each
// with its fields, platform/DialogFields.h), scrolling, the caption and help.
// The desktop program implements it with Qt; tests and the command-line tool
// fake it. Every method has a quiet default so that a fake overrides only
// what it cares about.
#include <memory>
#include <string>
#include <string_view>

#include "platform/DialogFields.h"

namespace ulvo {

class DrawTarget;

enum class Answer { Yes, No, Cancel };

enum class DialogOutcome { Chosen, Cancelled, Failed };

struct FileChoice {
  DialogOutcome outcome = DialogOutcome::Cancelled;
  std::string path;   // full path, in the bytes the system uses for file names
  std::string title;  // the file's name without its folder
  std::string error;  // the platform's description when Failed
};

// A page being printed: the printer as a drawing target, ended once.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual DrawTarget& Target() = 0;
  // Ends the document and sends the page; false with a description on failure.
  [[nodiscard]] virtual bool EndDocument(std::string& error) = 0;
  // Ends the current sheet and starts the next one of the same document;
  // false with a description where the job holds one page only.
  [[nodiscard]] virtual bool NewPage(std::string& error) {
    error = "Bu çıktı tek sayfalık.";
    return false;
  }
};

struct PrinterChoice {
  DialogOutcome outcome = DialogOutcome::Cancelled;
  std::unique_ptr<PrintJob> job;
  std::string error;
  int fromPage = 0;  // the pages chosen in the dialog, 1-based; 0 and 0: every page
  int toPage = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual void Beep() {}
  // Why the last key changed nothing, in the user's words (UTF-8). It comes
  // with the beep, or after the beeps of a redraw that ran out of page; the
  // screen shows it, nothing else records it.
  virtual void ExplainRefusal(std::string_view /*reason*/) {}
  // A note on the status line (UTF-8), shown until the next key.
  virtual void ShowStatus(std::string_view /*text*/) {}
  // A message box with an OK button (UTF-8 text).
  virtual void Message(std::string_view /*text*/) {}
  // A question box with a question icon and Yes, No and Cancel.
  virtual Answer Ask(std::string_view /*question*/) { return Answer::Cancel; }

  virtual FileChoice ChooseFileToOpen() { return {}; }
  virtual FileChoice ChooseFileToSave(std::string_view /*initialPath*/) { return {}; }
  virtual PrinterChoice ChoosePrinter() { return {}; }

  // The modal time and key signature dialog; returns when it is closed.
  virtual void ShowSignatureDialog(SignatureFields& /*form*/) {}
  // The modal beam slope dialog; returns when it is closed.
  virtual void ShowSlopeDialog(SlopeFields& /*form*/) {}
  // The modal "Eser bilgileri" and "Güfte" dialogs; each returns when closed.
  virtual void ShowPieceInfoDialog(PieceInfoFields& /*form*/) {}
  virtual void ShowTuningDialog(TuningFields& /*form*/) {}
  virtual void ShowLyricsDialog(LyricsFields& /*form*/) {}
  // The modal "Bölüm işareti" dialog; returns when it is closed.
  virtual void ShowSectionMarkDialog(SectionMarkFields& /*form*/) {}

  // Called each time the caret has been drawn or erased on the screen.
  virtual void FollowCaret(float /*caretY*/) {}
  virtual void ScrollToTop() {}
  virtual void SetCaption(std::string_view /*caption*/) {}
  virtual void ShowHelp() {}
  virtual void ShowAbout() {}
  // Asks the main window to close (it asks to save first).
  virtual void CloseWindow() {}
};

}  // namespace ulvo
