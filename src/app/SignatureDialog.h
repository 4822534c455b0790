#pragma once
// The time and key signature dialog "Ölcü ve donanim": two boxes for the
// time signature, seven for the key signature entries and "Tamam", which
// checks the fields and closes only when they are right. Closing the window
// stores nothing.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "document/SignatureForm.h"

namespace ulvo {

class SignatureDialog : public QDialog {
  Q_OBJECT
 public:
  SignatureDialog(SignatureForm& form, QWidget* parent = nullptr);

  std::array<QLineEdit*, 2> txtOlcu{};
  std::array<QLineEdit*, 7> txtDonanim{};
  QPushButton* cmdTamam = nullptr;

 private:
  void Confirm();

  SignatureForm& form_;
};

}  // namespace ulvo
