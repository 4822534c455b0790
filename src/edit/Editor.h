#pragma once
// The editing commands of the main window: typed characters, the editing
// keys, and undo and redo of every change of the score text.
#include <cstdint>
#include <string>
#include <string_view>

#include "render/Layout.h"
#include "score/UndoHistory.h"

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

  // The editing keys ("tuş": key): the arrows move the caret by arithmetic,
  // Backspace and Delete edit the text and redraw.
  void TusSola(int length);    // Left: the cursor one token left, the caret after it
  void TusSaga(int length);    // Right: the cursor one token right
  void TusYukari(int length);  // Up: the caret one system up, the cursor to the token there
  void TusAsagi(int length);   // Down: the caret one system down
  void TusGeri(int length);    // Backspace: removes the token left of the cursor
  void TusSil(int length);     // Delete: removes the token right of the cursor
  // "Fix the time": CurrentDuration becomes the duration of the nearest note
  // or rest before the cursor (grace notes and bracket texts aside).
  void ZamanSapta();

  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  // Forgets the history (a new or opened document).
  void ClearHistory();

  Layout& layout() { return L; }

 private:
  // The document as it stood before a keystroke, for undo and the take-back.
  struct Before {
    std::u16string text;
    UndoHistory::Mark mark;
  };
  Before Remember() const;
  void Restore(const Before& before);
  // Notes the keystroke's change of the text, if it made one.
  void RecordChange(const Before& before);

  // The rows of the character table (bracket text included); false when the
  // character is refused. The text, cursor and flags change only when true.
  bool EditForCharacter(char16_t c);
  bool EditBracketText(char16_t c);
  // Inserts s at 0-based offset at, unless the text would grow too long.
  bool Insert(int at, std::u16string_view s);
  // "]", "(" and ")" where the order ")", apostrophe, "(" asks for them.
  bool InsertGroupMark(char16_t c);
  bool InsertBeamBreak();
  void Beep();
  // Undo (backwards) or redo (forwards) one change, or beep when there is none.
  void StepThroughHistory(bool forward);

  Layout& L;
  UndoHistory history_;
};

}  // namespace ulvo
