#include "edit/Editor.h"

#include "edit/Refusals.h"
#include "walk/DrawScore.h"

namespace ulvo {

Editor::Editor(Layout& layout) : L(layout) {}

Editor::Before Editor::Remember() const {
  return {L.doc.ScoreText, {L.doc.CursorPos, L.doc.BracketTextEntry}};
}

void Editor::Restore(const Before& before) {
  L.doc.ScoreText = before.text;
  L.doc.CursorPos = before.mark.cursor;
  L.doc.BracketTextEntry = before.mark.bracketTextEntry;
}

void Editor::RecordChange(const Before& before) {
  history_.Record(before.text, before.mark, L.doc.ScoreText, {L.doc.CursorPos, L.doc.BracketTextEntry});
}

void Editor::Beep(std::string_view reason) {
  L.platform.Beep();
  L.platform.ExplainRefusal(reason);
}

bool Editor::Refuse(std::string_view reason) {
  refusal_ = reason;
  return false;
}

bool Editor::CanUndo() const { return history_.CanUndo(); }
bool Editor::CanRedo() const { return history_.CanRedo(); }

void Editor::Undo() { StepThroughHistory(false); }
void Editor::Redo() { StepThroughHistory(true); }

void Editor::StepThroughHistory(bool forward) {
  if (!(forward ? history_.CanRedo() : history_.CanUndo())) {
    Beep(forward ? refusal::NothingToRedo : refusal::NothingToUndo);
    return;
  }
  DropSelection();
  const UndoHistory::Mark mark = forward ? history_.Redo(L.doc.ScoreText) : history_.Undo(L.doc.ScoreText);
  L.doc.CursorPos = mark.cursor;
  L.doc.BracketTextEntry = mark.bracketTextEntry;
  L.doc.Modified = true;
  L.walk.PageFull = false;
  DrawScore(L);
}

void Editor::ClearHistory() {
  history_.Clear();
  DropSelection();
}

}  // namespace ulvo
