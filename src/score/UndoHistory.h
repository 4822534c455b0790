#pragma once
// Undo and redo of the changes of the score text. Each step keeps only the
// changed stretch of the text, with the cursor and the bracket-entry flag
// before and after the change, so that text and cursor come back together.
#include <string>
#include <string_view>
#include <vector>

namespace ulvo {

class UndoHistory {
 public:
  // Where the cursor stood and whether a bracket text was being typed.
  struct Mark {
    int cursor = 0;
    bool bracketTextEntry = false;
  };

  // Notes the change from before to after; nothing when the text is the same.
  // A new change forgets what was undone.
  void Record(std::u16string_view beforeText, Mark before, std::u16string_view afterText, Mark after);

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // Takes the last change back out of text; returns the mark before it.
  Mark Undo(std::u16string& text);
  // Makes the last undone change again in text; returns the mark after it.
  Mark Redo(std::u16string& text);
  void Clear();

 private:
  struct Step {
    std::size_t at = 0;        // where the changed stretch begins
    std::u16string removed;    // the stretch before the change
    std::u16string inserted;   // the stretch after it
    Mark before, after;
  };
  // Moves the last step of from onto to, applying it forwards or backwards.
  static Mark Move(std::vector<Step>& from, std::vector<Step>& to, std::u16string& text, bool forward);
  std::vector<Step> done_;
  std::vector<Step> undone_;
};

}  // namespace ulvo
