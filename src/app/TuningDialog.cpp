#include "app/TuningDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"
#include "music/Tuning.h"
#include "score/ExtensionBlock.h"

namespace ulvo {

namespace {

QSpinBox* SignedBox(int limit, int value) {
  auto* box = new QSpinBox;
  box->setRange(-limit, limit);
  box->setValue(value);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

TuningDialog::TuningDialog(TuningFields& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Perdeler"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));
  int line = 0;
  if (form_.rows.empty()) grid->addWidget(new QLabel(QStringLiteral("Eserde değiştirici işareti yok.")), line++, 0, 1, 2);
  for (const TuningForm::Row& row : form_.rows) {
    auto* label = new QLabel(QString::fromStdString(row.label) + QStringLiteral(" (tabloda %1):").arg(row.tableValue));
    QSpinBox* box = SignedBox(music::MaxKomaValue, row.value);
    box->setSuffix(QStringLiteral(" koma"));
    label->setBuddy(box);
    grid->addWidget(label, line, 0);
    grid->addWidget(box, line++, 1, Qt::AlignLeft);
    komas.push_back(box);
  }

  auto* label = new QLabel(QStringLiteral("&Ahenk:"));
  ahenk = SignedBox(AhenkLimit, form_.ahenk);
  ahenk->setSuffix(QStringLiteral(" koma"));
  label->setBuddy(ahenk);
  ahenkNames = new QComboBox;
  for (const AhenkChoice& choice : TuningForm::AhenkChoices)
    ahenkNames->addItem(QString::fromUtf8(choice.name.data(), static_cast<qsizetype>(choice.name.size())), choice.komas);
  // The name follows the number and the number the name.
  const auto showName = [this](int komas) { ahenkNames->setCurrentIndex(ahenkNames->findData(komas)); };
  showName(form_.ahenk);
  connect(ahenk, &QSpinBox::valueChanged, this, showName);
  connect(ahenkNames, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) ahenk->setValue(ahenkNames->itemData(index).toInt());
  });
  grid->addWidget(label, line, 0);
  grid->addWidget(ahenk, line, 1, Qt::AlignLeft);
  grid->addWidget(ahenkNames, line++, 2);

  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, 3, ppt);
  cmdTamam = buttons.tamam;
  cmdVazgec = buttons.vazgec;
  connect(cmdTamam, &QPushButton::clicked, this, &TuningDialog::Confirm);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TuningDialog::Confirm() {
  for (std::size_t i = 0; i < komas.size(); ++i) form_.rows[i].value = komas[i]->value();
  form_.ahenk = ahenk->value();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
