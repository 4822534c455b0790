#include "app/KeyRouter.h"

#include <QMenu>
#include <QMenuBar>

namespace ulvo {

KeyRouter::KeyRouter(QWidget& window, Editor& editor, std::function<void()> afterKey)
    : QObject(&window), window_(window), editor_(editor), afterKey_(std::move(afterKey)) {}

uint16_t KeyRouter::EditingKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return KeyDelete;
    default: return 0;
  }
}

bool KeyRouter::Route(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
      return false;  // a modifier alone is no key yet
    default: break;
  }
  if (beforeKey) beforeKey();
  if (viewKey && viewKey(event)) {
    if (afterKey_) afterKey_();
    return true;
  }
  const uint16_t keyCode = EditingKeyCode(event.key());
  // Ctrl or Alt alone makes a shortcut; both together are AltGr on some
  // systems, which types characters such as "#" on Turkish keyboards.
  const auto held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  const bool shortcutHeld = held == Qt::ControlModifier || held == Qt::AltModifier;
  const bool selecting = (event.modifiers() & Qt::ShiftModifier) && !held;
  bool handled = false;
  if (selecting && (keyCode == KeyLeft || keyCode == KeyRight)) {
    editor_.ExtendSelection(keyCode);
    handled = true;
  } else if (keyCode != 0) {
    editor_.OnKey(keyCode);
    handled = true;
    // Backspace, Delete and the arrows are keys only. Escape also types its
    // character, which reaches the editor when the window stayed open.
    if (keyCode == KeyEscape && !shortcutHeld && window_.isVisible()) editor_.OnCharacter(KeyEscape);
  } else if (!shortcutHeld) {
    for (const QChar c : event.text()) {
      editor_.OnCharacter(c.unicode());
      handled = true;
    }
  }
  if (handled && afterKey_) afterKey_();
  return handled;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only the main window's own controls; menus keep their keys.
  if (!widget || widget->window() != &window_ || qobject_cast<QMenuBar*>(widget) ||
      qobject_cast<QMenu*>(widget))
    return false;
  return Route(*static_cast<QKeyEvent*>(event));
}

}  // namespace ulvo
