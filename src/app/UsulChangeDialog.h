#pragma once
// The dialog "Usul değişimi": the time signature, the usul (a list of the
// table's usuls, free text allowed; choosing one fills its time signature)
// and the tempo of a change inside the piece. "Tamam" checks the fields and
// closes only when they are right.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "commands/UsulChangeForm.h"

namespace ulvo {

// An editable list of the table's usuls, with `text` in its box.
QComboBox* UsulList(const std::u16string& text, QWidget* parent);

class UsulChangeDialog : public QDialog {
  Q_OBJECT
 public:
  UsulChangeDialog(UsulChangeForm& form, QWidget* parent = nullptr);

  std::array<QLineEdit*, 2> txtOlcu{};
  QComboBox* cboUsul = nullptr;
  QLineEdit* txtTempo = nullptr;

 private:
  void Confirm();

  UsulChangeForm& form_;
};

}  // namespace ulvo
