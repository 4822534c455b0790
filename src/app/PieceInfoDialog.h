#pragma once
// The dialog "Eser bilgileri": title, composer, makam, usul, form and tempo
// of the piece, each in a box beside its label. "Tamam" checks the fields
// and closes only when they are right; "Vazgeç", Escape and the close box
// store nothing.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "commands/PieceInfoForm.h"

namespace ulvo {

class PieceInfoDialog : public QDialog {
  Q_OBJECT
 public:
  PieceInfoDialog(PieceInfoFields& form, QWidget* parent = nullptr);

  std::array<QLineEdit*, PieceInfoForm::FieldCount> txtEser{};  // by PieceInfoForm::Field
  QPushButton* cmdTamam = nullptr;
  QPushButton* cmdVazgec = nullptr;

 private:
  void Confirm();

  PieceInfoFields& form_;
};

}  // namespace ulvo
