#include "app/RecoveryBar.h"

#include <QHBoxLayout>

namespace ulvo {

RecoveryBar::RecoveryBar(QWidget* parent)
    : QFrame(parent), line_(new QLabel(this)), restore_(new QPushButton(QStringLiteral("Geri yükle"), this)),
      discard_(new QPushButton(QStringLiteral("At"), this)) {
  setObjectName(QStringLiteral("recoveryBar"));
  setFrameShape(QFrame::StyledPanel);
  // A pale yellow, as such notices are on most desktops.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xc2));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  line_->setWordWrap(true);
  line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Clicks on the buttons leave the keys with the page.
  restore_->setFocusPolicy(Qt::NoFocus);
  discard_->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 4, 8, 4);
  row->addWidget(line_, 1);
  row->addWidget(restore_);
  row->addWidget(discard_);
  connect(restore_, &QPushButton::clicked, this, &RecoveryBar::restoreChosen);
  connect(discard_, &QPushButton::clicked, this, &RecoveryBar::discardChosen);
  hide();
}

void RecoveryBar::Offer(const QString& text) {
  line_->setText(text);
  setVisible(!text.isEmpty());
}

}  // namespace ulvo
