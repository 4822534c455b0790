#pragma once
// Keys written by name, as the command-line tool and the tests give them:
// Left, Right, Up, Down, Backspace, Delete, Escape, Enter, Undo, Redo; any
// other text is typed character by character (a single character, a blank
// included, is simply typed).
#include <string_view>

#include "edit/Editor.h"

namespace ulvo {

// Presses the key named key (UTF-8) in editor.
void PressKey(Editor& editor, std::string_view key);

}  // namespace ulvo
