#pragma once
// The dialog "Bölüm işareti": an editable list of the sections of a piece
// (1. Hane … Karar); any other name may be typed. "Tamam" checks the name
// and closes only when it can be written.
#include <QComboBox>
#include <QDialog>

#include "commands/SectionMarkForm.h"

namespace ulvo {

class SectionMarkDialog : public QDialog {
  Q_OBJECT
 public:
  SectionMarkDialog(SectionMarkFields& form, QWidget* parent = nullptr);

  QComboBox* cboBolum = nullptr;

 private:
  void Confirm();

  SectionMarkFields& form_;
};

}  // namespace ulvo
