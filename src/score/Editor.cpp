#include "score/Editor.h"

#include "render/DrawScore.h"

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

void Editor::Beep() { L.platform.Beep(); }

bool Editor::CanUndo() const { return history_.CanUndo(); }
bool Editor::CanRedo() const { return history_.CanRedo(); }

void Editor::Undo() {
  if (!history_.CanUndo()) {
    Beep();
    return;
  }
  const UndoHistory::Mark mark = history_.Undo(L.doc.ScoreText);
  L.doc.CursorPos = mark.cursor;
  L.doc.BracketTextEntry = mark.bracketTextEntry;
  L.doc.Modified = true;
  L.walk.PageFull = false;
  DrawScore(L);
}

void Editor::Redo() {
  if (!history_.CanRedo()) {
    Beep();
    return;
  }
  const UndoHistory::Mark mark = history_.Redo(L.doc.ScoreText);
  L.doc.CursorPos = mark.cursor;
  L.doc.BracketTextEntry = mark.bracketTextEntry;
  L.doc.Modified = true;
  L.walk.PageFull = false;
  DrawScore(L);
}

void Editor::ClearHistory() { history_.Clear(); }

}  // namespace ulvo
