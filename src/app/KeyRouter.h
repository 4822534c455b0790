#pragma once
// The main window sees every key before its controls: the editing keys go to
// the key handler with their key codes, typed characters to the character
// handler with their 16-bit codes, whichever control of the window has the
// focus. Characters typed with Ctrl or Alt (one of them) are left to the
// shortcuts. Shift with Left or Right selects; the keys that move the view
// (PageUp, PageDown, Ctrl+Home, Ctrl+End) go to the window first.
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <functional>

#include "edit/Editor.h"

namespace ulvo {

class KeyRouter : public QObject {
  Q_OBJECT
 public:
  // afterKey runs after every key that was handled (to show the page again).
  KeyRouter(QWidget& window, Editor& editor, std::function<void()> afterKey);

  // The key-down code of an editing key (Backspace 8, Escape 27, the arrows
  // 37 to 40, Delete 46); 0 for any other key.
  static uint16_t EditingKeyCode(int qtKey);
  // Hands one key press to the editor; true when it took it.
  bool Route(const QKeyEvent& event);

  // Runs before every key press routed here (to clear the last refusal).
  std::function<void()> beforeKey;
  // The window's own keys; true when it took the key.
  std::function<bool(const QKeyEvent&)> viewKey;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  Editor& editor_;
  std::function<void()> afterKey_;
};

}  // namespace ulvo
