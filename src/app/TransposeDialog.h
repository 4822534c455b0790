#pragma once
// The dialog "Göçür": how far to move the written notes, in komas, or so
// that the last note (the karar) lands on a chosen staff degree. "Tamam"
// closes it with the interval; "Vazgeç", Escape and the close box with none.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

#include "score/Document.h"

namespace ulvo {

class TransposeDialog : public QDialog {
  Q_OBJECT
 public:
  TransposeDialog(const Document& doc, QWidget* parent = nullptr);

  QSpinBox* komas = nullptr;     // the interval, -159 .. +159 komas
  QComboBox* degree = nullptr;   // "—", then the staff's 23 degrees, lowest first
  QPushButton* cmdTamam = nullptr;
  QPushButton* cmdVazgec = nullptr;

 private:
  const Document& doc_;
};

}  // namespace ulvo
