#pragma once
// The dialog "Perdeler": each accidental–note pair the score uses beside a
// spin box of its komas, and the Ahenk as a number of komas or one of the
// named Ahenks. "Tamam" stores them; "Vazgeç", Escape and the close box store
// nothing.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "commands/TuningForm.h"

namespace ulvo {

class TuningDialog : public QDialog {
  Q_OBJECT
 public:
  TuningDialog(TuningFields& form, QWidget* parent = nullptr);

  std::vector<QSpinBox*> komas;  // by the form's rows
  QSpinBox* ahenk = nullptr;
  QComboBox* ahenkNames = nullptr;  // the named Ahenks; none chosen for another value
  QPushButton* cmdTamam = nullptr;
  QPushButton* cmdVazgec = nullptr;

 private:
  void Confirm();

  TuningFields& form_;
};

}  // namespace ulvo
