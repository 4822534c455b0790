#pragma once
// The editing commands of the main window: typed characters, the editing
// keys, and undo and redo of every change of the score text.
#include <cstdint>

#include "render/Layout.h"

namespace ulvo {

// Key codes of the editing keys.
enum KeyCode : uint16_t {
  KeyBackspace = 8,
  KeyEscape = 27,
  KeyLeft = 37,
  KeyUp = 38,
  KeyRight = 39,
  KeyDown = 40,
  KeyDelete = 46,
};

class Editor {
 public:
  explicit Editor(Layout& layout);

  // The character handler: one typed character (a code of 16 or more).
  void OnCharacter(uint16_t code);
  // The key handler: the editing keys; other codes do nothing.
  void OnKey(uint16_t keyCode);

  void TusSola(int length);
  void TusSaga(int length);
  void TusYukari(int length);
  void TusAsagi(int length);
  void TusGeri(int length);
  void TusSil(int length);
  void ZamanSapta();

  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  // Forgets the history (a new or opened document).
  void ClearHistory();

  Layout& layout() { return L; }

 private:
  Layout& L;
};

}  // namespace ulvo
