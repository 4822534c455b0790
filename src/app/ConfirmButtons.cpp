#include "app/ConfirmButtons.h"

#include "app/Twips.h"

namespace ulvo {

ConfirmButtons AddConfirmButtons(QDialog& dialog, QGridLayout& grid, int column, double pixelsPerTwip) {
  ConfirmButtons buttons;
  buttons.tamam = new QPushButton(QStringLiteral("&Tamam"));
  buttons.tamam->setDefault(true);
  buttons.tamam->setMinimumWidth(TwipsToPixels(1335, pixelsPerTwip));
  buttons.vazgec = new QPushButton(QStringLiteral("&Vazgeç"));
  QObject::connect(buttons.vazgec, &QPushButton::clicked, &dialog, &QDialog::reject);
  grid.addWidget(buttons.tamam, 0, column, Qt::AlignTop);
  grid.addWidget(buttons.vazgec, 1, column, Qt::AlignTop);
  return buttons;
}

}  // namespace ulvo
