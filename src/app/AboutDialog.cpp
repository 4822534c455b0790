#include "app/AboutDialog.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/Twips.h"

namespace ulvo {

namespace {

QLabel* AddLabel(QVBoxLayout* layout, const QString& text, const QFont& font) {
  auto* label = new QLabel(text);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  layout->addWidget(label);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Ulvo 1.0"));
  const double ppt = PixelsPerTwip(parent);
  setMinimumSize(TwipsToPixels(4860, ppt), TwipsToPixels(3375, ppt));

  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  auto* text = new QVBoxLayout(frame);

  QFont title(QStringLiteral("Arial Black"), 18);
  title.setWeight(QFont::Black);
  AddLabel(text, QStringLiteral("Ulvo 1.0"), title);

  QFont description(QStringLiteral("Arial Narrow"), 10);
  description.setPointSizeF(10.5);
  description.setBold(true);
  AddLabel(text,
           QStringLiteral("Bu program, özellikle Türk müziği için geliştirilmiş bir nota yazım "
                          "programı sisteminin beta sürümüdür."),
           description);

  const QFont plain = font();
  AddLabel(text, QStringLiteral("Makam müziğini klavyeden yazarak notaya dökmek isteyen "
                                "müzisyenler için hazırlandı."), plain);
  AddLabel(text, QStringLiteral("Hazırlayan: Ulvo geliştirici topluluğu"), plain);
  AddLabel(text, QStringLiteral("Görüş ve hata bildirimlerinizi programı üretene iletin."), plain);

  cmdTamam = new QPushButton(QStringLiteral("&Tamam"));
  cmdTamam->setDefault(true);
  connect(cmdTamam, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(cmdTamam, 0, Qt::AlignHCenter);
}

}  // namespace ulvo
