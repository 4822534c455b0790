#include "app/LyricsDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"

namespace ulvo {

LyricsDialog::LyricsDialog(LyricsForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Güfte"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));

  auto* label = new QLabel(QStringLiteral("Güfte:"));
  txtGufte = new QLineEdit(QString::fromStdU16String(form_.txtGufte));
  txtGufte->setMinimumWidth(TwipsToPixels(7200, ppt));
  label->setBuddy(txtGufte);
  auto* hint = new QLabel(QStringLiteral(
      "Heceler notalara sırayla gelir: boşluk kelimeleri, \"-\" bir kelimenin hecelerini ayırır; "
      "\"_\" heceyi sonraki notaya uzatır, \"*\" bir notayı atlar. Es ve süsleme notaları hece almaz."));
  hint->setWordWrap(true);

  grid->addWidget(label, 0, 0);
  grid->addWidget(txtGufte, 0, 1);
  grid->addWidget(hint, 1, 1);
  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, 2, ppt);
  cmdTamam = buttons.tamam;
  cmdVazgec = buttons.vazgec;
  connect(cmdTamam, &QPushButton::clicked, this, &LyricsDialog::Confirm);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void LyricsDialog::Confirm() {
  form_.txtGufte = txtGufte->text().toStdU16String();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
