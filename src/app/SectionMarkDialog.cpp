#include "app/SectionMarkDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"

namespace ulvo {

SectionMarkDialog::SectionMarkDialog(SectionMarkFields& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Bölüm işareti"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));
  auto* label = new QLabel(QStringLiteral("Bölüm:"));
  cboBolum = new QComboBox(this);
  cboBolum->setEditable(true);
  cboBolum->setInsertPolicy(QComboBox::NoInsert);
  for (std::u16string_view name : SectionNames) cboBolum->addItem(QString::fromStdU16String(std::u16string(name)));
  cboBolum->setCurrentIndex(-1);
  cboBolum->setEditText(QString::fromStdU16String(form_.txtBolum));
  cboBolum->setMinimumWidth(TwipsToPixels(3000, ppt));
  label->setBuddy(cboBolum);
  grid->addWidget(label, 0, 0);
  grid->addWidget(cboBolum, 0, 1);
  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, 1, ppt);
  connect(buttons.tamam, &QPushButton::clicked, this, &SectionMarkDialog::Confirm);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void SectionMarkDialog::Confirm() {
  form_.txtBolum = cboBolum->currentText().toStdU16String();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
