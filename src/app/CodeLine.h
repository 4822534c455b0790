#pragma once
// Görünüm → "Kod satırı": a line under the page with the score text around
// the caret, the token at the caret marked, so that the keys just typed can
// be read as the text holds them.
#include <QLabel>
#include <string>
#include <string_view>

namespace ulvo {

// The stretch of a text shown around a cursor: at most `reach` characters on
// each side of the marked token, which is the token left of the cursor (the
// one right of it at the start of the text).
struct CodeWindow {
  std::u16string before, token, after;
  bool tokenLeftOfCursor = true;
  bool cutBefore = false, cutAfter = false;  // more text lies beyond the shown ends
};
CodeWindow CodeAround(std::u16string_view text, int cursor, int reach);

class CodeLine : public QLabel {
 public:
  static constexpr int Reach = 40;

  explicit CodeLine(QWidget* parent);
  // Shows the text around the cursor.
  void Show(std::u16string_view text, int cursor);
};

}  // namespace ulvo
