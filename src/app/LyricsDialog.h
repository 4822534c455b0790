#pragma once
// The dialog "Güfte": the lyrics in wide boxes, the first line ("Güfte")
// and the verses under it ("2. kıta" … "6. kıta"), with lines that say how
// the syllables go to the notes and which verse a repeat sings. "Tamam"
// checks every line and closes only when the file can hold them; "Vazgeç",
// Escape and the close box store nothing.
#include <QDialog>
#include <array>
#include <QLineEdit>
#include <QPushButton>

#include "commands/LyricsForm.h"

namespace ulvo {

class LyricsDialog : public QDialog {
  Q_OBJECT
 public:
  LyricsDialog(LyricsFields& form, QWidget* parent = nullptr);

  QLineEdit* txtGufte = nullptr;                                // line 1
  std::array<QLineEdit*, LyricLineCount - 1> txtKitalar{};    // lines 2 … 6
  QPushButton* cmdTamam = nullptr;
  QPushButton* cmdVazgec = nullptr;

 private:
  QLineEdit*& Field(int line);
  void Confirm();

  LyricsFields& form_;
};

}  // namespace ulvo
