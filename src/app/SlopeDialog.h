#pragma once
// The beam slope dialog "Deger Cizgilerinin Egimi": a fixed or a fitted
// ("variable") slope; "Tamam" keeps the choice, "Vazgec", Escape and the
// close box keep the slope as it was.
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "commands/SlopeForm.h"

namespace ulvo {

class SlopeDialog : public QDialog {
  Q_OBJECT
 public:
  SlopeDialog(SlopeFields& form, QWidget* parent = nullptr);

  QGroupBox* fraEgim = nullptr;
  std::array<QRadioButton*, 2> optEgim{};  // 0 "Sabit", 1 "Degisken"
  QPushButton* cmdTamam = nullptr;
  QPushButton* cmdVazgec = nullptr;

  void reject() override;

 private:
  SlopeFields& form_;
};

}  // namespace ulvo
