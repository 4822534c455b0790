#pragma once
// The dialog "Güfte": one verse of lyrics in a wide box, with a line that
// says how the syllables go to the notes. "Tamam" checks the verse and closes
// only when the file can hold it; "Vazgeç", Escape and the close box store
// nothing.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "document/LyricsForm.h"

namespace ulvo {

class LyricsDialog : public QDialog {
  Q_OBJECT
 public:
  LyricsDialog(LyricsForm& form, QWidget* parent = nullptr);

  QLineEdit* txtGufte = nullptr;
  QPushButton* cmdTamam = nullptr;
  QPushButton* cmdVazgec = nullptr;

 private:
  void Confirm();

  LyricsForm& form_;
};

}  // namespace ulvo
