#include "app/TransposeDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"
#include "interchange/DocumentMusic.h"
#include "music/Pitch.h"
#include "music/Transpose.h"
#include "score/Alphabets.h"

namespace ulvo {

TransposeDialog::TransposeDialog(const Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setWindowTitle(QStringLiteral("Göçür"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));

  auto* intervalLabel = new QLabel(QStringLiteral("&Aralık:"));
  komas = new QSpinBox;
  komas->setRange(-159, 159);
  komas->setSuffix(QStringLiteral(" koma"));
  komas->setAlignment(Qt::AlignRight);
  intervalLabel->setBuddy(komas);
  grid->addWidget(intervalLabel, 0, 0);
  grid->addWidget(komas, 0, 1, Qt::AlignLeft);

  auto* degreeLabel = new QLabel(QStringLiteral("&Karar perdesi şuraya:"));
  degree = new QComboBox;
  degree->addItem(QStringLiteral("—"), QVariant());
  for (char16_t letter : PitchLetters) {
    const std::string_view name = music::TurkishNoteName(music::NoteNameOf(letter));
    degree->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                        QStringLiteral(" %1 (%2)").arg(music::OctaveOf(letter)).arg(QChar(letter)),
                    QVariant(static_cast<int>(letter)));
  }
  degreeLabel->setBuddy(degree);
  grid->addWidget(degreeLabel, 1, 0);
  grid->addWidget(degree, 1, 1, Qt::AlignLeft);
  connect(degree, &QComboBox::activated, this, [this](int index) {
    const QVariant letter = degree->itemData(index);
    if (!letter.isValid()) return;
    komas->setValue(music::KomasToDegree(doc_.ScoreText, doc_.KeySignature, interchange::TuningOf(doc_.Extension),
                                         static_cast<char16_t>(letter.toInt())));
  });
  // A number typed by hand names no degree.
  connect(komas, &QSpinBox::editingFinished, this, [this] { degree->setCurrentIndex(0); });

  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, 2, ppt);
  cmdTamam = buttons.tamam;
  cmdVazgec = buttons.vazgec;
  connect(cmdTamam, &QPushButton::clicked, this, &QDialog::accept);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ulvo
