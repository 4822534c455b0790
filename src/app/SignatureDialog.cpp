#include "app/SignatureDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QKeyEvent>

#include "app/QuickReference.h"
#include "app/Twips.h"

namespace ulvo {

namespace {

// Client area of the dialog and its controls as designed, in twips.
constexpr double DialogWidth = 4590, DialogHeight = 3060;
constexpr double BoxRowStep = 360;

QLineEdit* MakeBox(QWidget* parent, const std::u16string& text, const QRect& place) {
  auto* box = new QLineEdit(QString::fromStdU16String(text), parent);
  box->setAlignment(Qt::AlignCenter);
  // At least as tall as the font needs.
  box->setGeometry(place.adjusted(0, 0, 0, std::max(0, box->minimumSizeHint().height() - place.height())));
  return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place.adjusted(0, 0, std::max(0, label->sizeHint().width() - place.width()), 0));
  return label;
}

}  // namespace

SignatureDialog::SignatureDialog(SignatureFields& form, QWidget* parent)
    : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Ölcü ve donanim"));
  const double ppt = PixelsPerTwip(parent);
  setFixedSize(TwipsToPixels(DialogWidth, ppt), TwipsToPixels(DialogHeight, ppt));

  MakeLabel(this, QStringLiteral("Ölçü:"), TwipsRect(600, 240, 495, 255, ppt));
  for (std::size_t i = 0; i < txtOlcu.size(); ++i)
    txtOlcu[i] = MakeBox(this, form_.txtOlcu[i], TwipsRect(600, 480 + BoxRowStep * i, 615, 285, ppt));

  MakeLabel(this, QStringLiteral("Donanim:"), TwipsRect(1680, 240, 855, 255, ppt));
  for (std::size_t i = 0; i < txtDonanim.size(); ++i)
    txtDonanim[i] =
        MakeBox(this, form_.txtDonanim[i], TwipsRect(1680, 480 + BoxRowStep * i, 735, 285, ppt));

  cmdTamam = new QPushButton(QStringLiteral("&Tamam"), this);
  cmdTamam->setGeometry(TwipsRect(3000, 360, 1335, 495, ppt));
  cmdTamam->setDefault(true);
  connect(cmdTamam, &QPushButton::clicked, this, &SignatureDialog::Confirm);

  // How the boxes are filled and what the messages mean: F1, and a hint on each box.
  const QString hint = QStringLiteral("Örnek: \u201c-T\u201d (Si ters bemol), \u201c#F\u201d (Fa diyez). F1: yardım");
  for (QLineEdit* box : txtDonanim) box->setToolTip(hint);
  for (QLineEdit* box : txtOlcu) box->setToolTip(QStringLiteral("Üstte pay, altta payda: 4 ve 4, 9 ve 8. F1: yardım"));
}

void SignatureDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

void SignatureDialog::ShowHelp() {
  if (!help_) {
    help_ = new QMessageBox(QMessageBox::Information, windowTitle(), SignatureHelpHtml(), QMessageBox::Ok, this);
    help_->setObjectName(QStringLiteral("signatureHelp"));
    help_->setTextFormat(Qt::RichText);
    help_->setWindowModality(Qt::NonModal);
  }
  help_->show();
  help_->raise();
}

void SignatureDialog::Confirm() {
  for (std::size_t i = 0; i < txtOlcu.size(); ++i) form_.txtOlcu[i] = txtOlcu[i]->text().toStdU16String();
  for (std::size_t i = 0; i < txtDonanim.size(); ++i)
    form_.txtDonanim[i] = txtDonanim[i]->text().toStdU16String();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
