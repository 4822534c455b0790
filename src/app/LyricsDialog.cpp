#include "app/LyricsDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"

namespace ulvo {

LyricsDialog::LyricsDialog(LyricsFields& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Güfte"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));

  auto* hint = new QLabel(QStringLiteral(
      "Heceler notalara sırayla gelir: boşluk kelimeleri, \"-\" bir kelimenin hecelerini ayırır; "
      "\"_\" heceyi sonraki notaya uzatır, \"*\" bir notayı atlar. Es ve süsleme notaları hece almaz. "
      "Tekrarlanan bölüm k. geçişte k. kıtayı söyler; o kıtanın orada hecesi yoksa ilk satırı."));
  hint->setWordWrap(true);

  for (int line = 1; line <= LyricLineCount; ++line) {
    auto* label = new QLabel(QString::fromStdString(LyricLineName(line) + ":"));
    auto* field = new QLineEdit(QString::fromStdU16String(form_.Line(line)));
    field->setMinimumWidth(TwipsToPixels(7200, ppt));
    label->setBuddy(field);
    Field(line) = field;
    grid->addWidget(label, line - 1, 0);
    grid->addWidget(field, line - 1, 1);
  }
  grid->addWidget(hint, LyricLineCount, 1);
  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, LyricLineCount + 1, ppt);
  cmdTamam = buttons.tamam;
  cmdVazgec = buttons.vazgec;
  connect(cmdTamam, &QPushButton::clicked, this, &LyricsDialog::Confirm);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit*& LyricsDialog::Field(int line) {
  return line == 1 ? txtGufte : txtKitalar[static_cast<std::size_t>(line - 2)];
}

void LyricsDialog::Confirm() {
  for (int line = 1; line <= LyricLineCount; ++line) form_.Line(line) = Field(line)->text().toStdU16String();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
