#include "app/PieceInfoDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"
#include "app/UsulChangeDialog.h"

namespace ulvo {

PieceInfoDialog::PieceInfoDialog(PieceInfoFields& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Eser bilgileri"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));
  for (int i = 0; i < PieceInfoForm::FieldCount; ++i) {
    const auto field = static_cast<std::size_t>(i);
    auto* label = new QLabel(QString::fromUtf8(PieceInfoForm::Labels[field].data(),
                                               static_cast<qsizetype>(PieceInfoForm::Labels[field].size())) +
                             QLatin1Char(':'));
    QComboBox* list = i == PieceInfoForm::Usul ? UsulList(form_.txtEser[field], this) : nullptr;
    QLineEdit* box = list ? list->lineEdit() : new QLineEdit(QString::fromStdU16String(form_.txtEser[field]));
    label->setBuddy(list ? static_cast<QWidget*>(list) : box);
    if (list) {
      // A list of the table's usuls; any other name may be typed.
      list->setMinimumWidth(TwipsToPixels(4200, ppt));
      grid->addWidget(list, i, 1);
    } else if (i == PieceInfoForm::Tempo) {
      // A number, in a short box with its text centred as in the signature dialog.
      box->setAlignment(Qt::AlignCenter);
      box->setFixedWidth(TwipsToPixels(735, ppt));
      grid->addWidget(box, i, 1, Qt::AlignLeft);
    } else {
      box->setMinimumWidth(TwipsToPixels(4200, ppt));
      grid->addWidget(box, i, 1);
    }
    grid->addWidget(label, i, 0);
    txtEser[field] = box;
  }

  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, 2, ppt);
  cmdTamam = buttons.tamam;
  cmdVazgec = buttons.vazgec;
  connect(cmdTamam, &QPushButton::clicked, this, &PieceInfoDialog::Confirm);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void PieceInfoDialog::Confirm() {
  for (std::size_t i = 0; i < txtEser.size(); ++i) form_.txtEser[i] = txtEser[i]->text().toStdU16String();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
