#include "app/CodeLine.h"

#include <QFontDatabase>
#include <algorithm>

#include "score/TokenSteps.h"

namespace ulvo {

CodeWindow CodeAround(std::u16string_view text, int cursor, int reach) {
  const int length = static_cast<int>(text.size());
  cursor = std::clamp(cursor, 0, length);
  int from = cursor, to = cursor;
  CodeWindow shown;
  if (length == 0) return shown;
  if (cursor > 0) {
    BirAdimSola(text, from);
  } else {
    BirAdimSaga(text, to);
    to = std::min(to, length);
    shown.tokenLeftOfCursor = false;
  }
  const int start = std::max(0, from - reach);
  const int end = std::min(length, to + reach);
  const auto piece = [&](int a, int b) { return std::u16string(text.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a))); };
  shown.before = piece(start, from);
  shown.token = piece(from, to);
  shown.after = piece(to, end);
  shown.cutBefore = start > 0;
  shown.cutAfter = end < length;
  return shown;
}

CodeLine::CodeLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("codeLine"));
  setTextFormat(Qt::RichText);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setContentsMargins(6, 2, 6, 2);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void CodeLine::Show(std::u16string_view text, int cursor) {
  const CodeWindow shown = CodeAround(text, cursor, Reach);
  const auto html = [](const std::u16string& s) { return QString::fromStdU16String(s).toHtmlEscaped(); };
  const QString caret = QStringLiteral("<span style=\"color:#d00000;\"><b>|</b></span>");
  const QString token = QStringLiteral("<span style=\"background-color:#ffe08a;\"><b>%1</b></span>").arg(html(shown.token));
  QString line = QStringLiteral("<span style=\"white-space:pre;\">");
  if (shown.cutBefore) line += QStringLiteral("…");
  line += html(shown.before);
  line += shown.tokenLeftOfCursor ? token + caret : caret + token;
  line += html(shown.after);
  if (shown.cutAfter) line += QStringLiteral("…");
  setText(line + QStringLiteral("</span>"));
}

}  // namespace ulvo
