#include "app/SlopeDialog.h"

#include "app/Twips.h"

namespace ulvo {

SlopeDialog::SlopeDialog(SlopeFields& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Deger Cizgilerinin Egimi"));
  const double ppt = PixelsPerTwip(parent);
  setFixedSize(TwipsToPixels(4590, ppt), TwipsToPixels(2910, ppt));

  fraEgim = new QGroupBox(QStringLiteral("Egim"), this);
  fraEgim->setGeometry(TwipsRect(840, 360, 2895, 1695, ppt));
  const char* captions[] = {"&Sabit", "&Degisken"};
  const QRect places[] = {TwipsRect(360, 480, 1815, 255, ppt), TwipsRect(360, 960, 1935, 375, ppt)};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(captions[i]), fraEgim);
    option->setGeometry(places[i].adjusted(0, 0, 0, std::max(0, option->sizeHint().height() - places[i].height())));
    option->setChecked(form_.SelectedIndex() == i);
    connect(option, &QRadioButton::clicked, this, [this, i] { form_.Choose(i); });
    optEgim[static_cast<std::size_t>(i)] = option;
  }

  cmdTamam = new QPushButton(QStringLiteral("&Tamam"), this);
  cmdTamam->setGeometry(TwipsRect(840, 2280, 1335, 495, ppt));
  cmdTamam->setDefault(true);
  connect(cmdTamam, &QPushButton::clicked, this, [this] {
    form_.Confirm();
    accept();
  });

  cmdVazgec = new QPushButton(QStringLiteral("&Vazgec"), this);
  cmdVazgec->setGeometry(TwipsRect(2400, 2280, 1335, 495, ppt));
  connect(cmdVazgec, &QPushButton::clicked, this, &SlopeDialog::reject);
}

void SlopeDialog::reject() {
  form_.Cancel();
  QDialog::reject();
}

}  // namespace ulvo
