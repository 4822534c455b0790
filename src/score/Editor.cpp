#include "score/Editor.h"

namespace ulvo {

Editor::Editor(Layout& layout) : L(layout) {}
void Editor::OnCharacter(uint16_t) {}
void Editor::OnKey(uint16_t) {}
void Editor::TusSola(int) {}
void Editor::TusSaga(int) {}
void Editor::TusYukari(int) {}
void Editor::TusAsagi(int) {}
void Editor::TusGeri(int) {}
void Editor::TusSil(int) {}
void Editor::ZamanSapta() {}
bool Editor::CanUndo() const { return false; }
bool Editor::CanRedo() const { return false; }
void Editor::Undo() {}
void Editor::Redo() {}
void Editor::ClearHistory() {}

}  // namespace ulvo
