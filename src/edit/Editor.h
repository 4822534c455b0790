#pragma once
// The editing commands of the main window: typed characters, the editing
// keys, undo and redo of every change of the score text, a selection of whole
// tokens with its clipboard commands, and the cursor put anywhere at once.
#include <cstdint>
#include <optional>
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

  // The character handler: one typed character (a code of 16 or more). It
  // drops the selection first.
  void OnCharacter(uint16_t code);
  // The key handler: the editing keys; other codes do nothing. Backspace and
  // Delete remove the selection when there is one; the arrows drop it.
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

  // The selection: whole tokens between where it began and the cursor.
  struct Range {
    int from = 0;  // cursor-style positions, from < to
    int to = 0;
  };
  std::optional<Range> Selection() const;
  // Shift with Left (KeyLeft) or Right (KeyRight): the cursor moves as the
  // key moves it and the selection stretches from where it began to it.
  void ExtendSelection(uint16_t keyCode);
  void DropSelection() { anchor_ = -1; }
  std::u16string SelectedText() const;
  // Removes the selected tokens (one undo step); beeps when none are selected.
  void RemoveSelection();
  // Ctrl+X: the selected code text, removed in one undo step; empty (with
  // the beep) when nothing is selected.
  std::u16string Cut();
  // Ctrl+V: code text inserted at the cursor in one undo step; inside a
  // bracket text its characters join the text. A text that does not keep the
  // score's form or does not fit the page is refused with a message and
  // nothing changes. False when refused.
  bool Paste(std::u16string_view text);

  // The cursor put at the token boundary p, the caret where a redraw would
  // draw it; with extend the selection stretches to it. Refused while a
  // bracket text is typed.
  void MoveCursorTo(int p, bool extend = false);
  // PageUp and PageDown: up to `systems` systems up (negative) or down, as
  // the arrows move, with the caret by arithmetic. Returns how many systems
  // the cursor moved; with none it beeps.
  int MoveBySystems(int systems);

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
  // Where Up and Down land from the cursor position p; nothing where the
  // keys refuse.
  std::optional<int> SystemAbove(int p) const;
  std::optional<int> SystemBelow(int p, int length) const;
  // The beep with the reason for the refusal.
  void Beep(std::string_view reason);
  // Notes why the character is refused; returns false.
  bool Refuse(std::string_view reason);
  // The document as it is now with the text and cursor of a change, or
  // nothing changed when the page cannot hold it (with a message).
  bool ChangeIfItFits(const Before& before, std::u16string text, int cursor, std::string_view overflowMessage);
  // Undo (backwards) or redo (forwards) one change, or beep when there is none.
  void StepThroughHistory(bool forward);

  Layout& L;
  UndoHistory history_;
  std::string_view refusal_;  // why EditForCharacter said no
  int anchor_ = -1;           // where the selection began; -1 none
};

}  // namespace ulvo
