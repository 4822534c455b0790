#pragma once
// The time and key signature dialog "Ölcü ve donanim": two boxes for the
// time signature, seven for the key signature entries and "Tamam", which
// checks the fields and closes only when they are right. Closing the window
// stores nothing. F1 shows how the boxes are filled and what the messages mean.
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <array>

#include "commands/SignatureForm.h"

namespace ulvo {

class SignatureDialog : public QDialog {
  Q_OBJECT
 public:
  SignatureDialog(SignatureFields& form, QWidget* parent = nullptr);

  std::array<QLineEdit*, 2> txtOlcu{};
  std::array<QLineEdit*, 7> txtDonanim{};
  QPushButton* cmdTamam = nullptr;

  // F1: the help on this dialog, beside it.
  void ShowHelp();
  QMessageBox* help() const { return help_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Confirm();

  QMessageBox* help_ = nullptr;
  SignatureFields& form_;
};

}  // namespace ulvo
