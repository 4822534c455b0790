#include "app/UsulChangeDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ConfirmButtons.h"
#include "app/Twips.h"
#include "music/UsulTable.h"

namespace ulvo {

QComboBox* UsulList(const std::u16string& text, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  for (const music::UsulEntry& u : music::UsulTable()) list->addItem(QString::fromStdU16String(std::u16string(u.name)));
  list->setCurrentIndex(-1);
  list->setEditText(QString::fromStdU16String(text));
  return list;
}

UsulChangeDialog::UsulChangeDialog(UsulChangeForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QStringLiteral("Usul değişimi"));
  const double ppt = PixelsPerTwip(parent);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(TwipsToPixels(180, ppt));
  grid->addWidget(new QLabel(QStringLiteral("Ölçü:")), 0, 0);
  auto* time = new QHBoxLayout;
  for (std::size_t i = 0; i < 2; ++i) {
    txtOlcu[i] = new QLineEdit(QString::fromStdU16String(form_.txtOlcu[i]));
    txtOlcu[i]->setAlignment(Qt::AlignCenter);
    txtOlcu[i]->setFixedWidth(TwipsToPixels(615, ppt));
    time->addWidget(txtOlcu[i]);
    if (i == 0) time->addWidget(new QLabel(QStringLiteral("/")));
  }
  time->addStretch();
  grid->addLayout(time, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Usul:")), 1, 0);
  cboUsul = UsulList(form_.txtUsul, this);
  cboUsul->setMinimumWidth(TwipsToPixels(3000, ppt));
  grid->addWidget(cboUsul, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Tempo:")), 2, 0);
  txtTempo = new QLineEdit(QString::fromStdU16String(form_.txtTempo));
  txtTempo->setAlignment(Qt::AlignCenter);
  txtTempo->setFixedWidth(TwipsToPixels(735, ppt));
  txtTempo->setPlaceholderText(QStringLiteral("aynı"));
  grid->addWidget(txtTempo, 2, 1, Qt::AlignLeft);
  // Choosing an usul of the list offers its time signature.
  connect(cboUsul, &QComboBox::textActivated, this, [this](const QString& name) {
    form_.txtUsul = name.toStdU16String();
    if (form_.TakeUsulSignature())
      for (std::size_t i = 0; i < 2; ++i) txtOlcu[i]->setText(QString::fromStdU16String(form_.txtOlcu[i]));
  });
  const ConfirmButtons buttons = AddConfirmButtons(*this, *grid, 2, ppt);
  connect(buttons.tamam, &QPushButton::clicked, this, &UsulChangeDialog::Confirm);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void UsulChangeDialog::Confirm() {
  for (std::size_t i = 0; i < 2; ++i) form_.txtOlcu[i] = txtOlcu[i]->text().toStdU16String();
  form_.txtUsul = cboUsul->currentText().toStdU16String();
  form_.txtTempo = txtTempo->text().toStdU16String();
  if (form_.Confirm()) accept();
}

}  // namespace ulvo
