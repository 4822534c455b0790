#include "app/StatusLine.h"

#include "app/QtPlatform.h"

namespace ulvo {

std::string_view DurationName(char16_t digit) {
  switch (digit) {
    case u'1': return "birlik";
    case u'2': return "ikilik";
    case u'4': return "dörtlük";
    case u'8': return "sekizlik";
    case u'7': return "onaltılık";
    case u'5': return "otuzikilik";
    case u'6': return "altmışdörtlük";
    case u'0': return "süs notası";
    default: return {};
  }
}

StatusLine::StatusLine(QStatusBar& bar)
    : duration_(new QLabel(&bar)),
      page_(new QLabel(&bar)),
      zoom_(new QLabel(&bar)),
      reason_(new QLabel(&bar)),
      barCheck_(new QLabel(&bar)),
      sung_(new QLabel(&bar)) {
  bar.setSizeGripEnabled(false);
  duration_->setObjectName(QStringLiteral("statusDuration"));
  page_->setObjectName(QStringLiteral("statusPage"));
  zoom_->setObjectName(QStringLiteral("statusZoom"));
  reason_->setObjectName(QStringLiteral("statusReason"));
  reason_->setStyleSheet(QStringLiteral("color: #a00000;"));
  bar.addWidget(duration_);
  bar.addWidget(page_);
  bar.addWidget(zoom_);
  sung_->setObjectName(QStringLiteral("statusSung"));
  bar.addWidget(sung_);
  sung_->hide();  // only while verses are sung
  bar.addWidget(reason_, 1);
  barCheck_->setObjectName(QStringLiteral("statusBarCheck"));
  barCheck_->setStyleSheet(QStringLiteral("color: #a00000;"));
  bar.addPermanentWidget(barCheck_);
}

void StatusLine::ShowDuration(char16_t digit) {
  duration_->setText(QStringLiteral("Süre: %1").arg(FromUtf8(DurationName(digit))));
}

void StatusLine::ShowPage(int page, int pages) {
  page_->setText(pages > 1 ? QStringLiteral("Sayfa %1 / %2").arg(page).arg(pages) : QStringLiteral("Sayfa %1").arg(page));
}

void StatusLine::ShowZoom(int percent) { zoom_->setText(QStringLiteral("%%1").arg(percent)); }

void StatusLine::ShowReason(std::string_view reason) { reason_->setText(FromUtf8(reason)); }

void StatusLine::ShowBarCheck(std::string_view findings) { barCheck_->setText(FromUtf8(findings)); }

void StatusLine::ShowSung(const std::u16string& sung) {
  sung_->setText(QString::fromStdU16String(sung));
  sung_->setVisible(!sung.empty());
}

}  // namespace ulvo
