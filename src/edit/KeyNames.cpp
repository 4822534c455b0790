#include "edit/KeyNames.h"

#include "score/Utf.h"

namespace ulvo {

namespace {

struct NamedKey {
  std::string_view name;
  uint16_t code;
};

constexpr NamedKey EditingKeys[] = {
    {"Left", KeyLeft},           {"Right", KeyRight},   {"Up", KeyUp},          {"Down", KeyDown},
    {"Backspace", KeyBackspace}, {"Delete", KeyDelete}, {"Escape", KeyEscape},
};

constexpr uint16_t EnterCharacter = 13;

}  // namespace

void PressKey(Editor& editor, std::string_view key) {
  for (const NamedKey& k : EditingKeys) {
    if (key == k.name) {
      editor.OnKey(k.code);
      return;
    }
  }
  if (key == "Enter") editor.OnCharacter(EnterCharacter);
  else if (key == "Undo") editor.Undo();
  else if (key == "Redo") editor.Redo();
  else
    for (char16_t c : Utf8ToU16(key)) editor.OnCharacter(c);
}

}  // namespace ulvo
