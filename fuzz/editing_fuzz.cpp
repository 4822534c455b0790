// Key sequences through the character and key handlers, starting from an
// arbitrary text. After every key: the cursor is within the text on a token
// boundary, outside bracket texts only code characters stand, and the text
// fits the page: the page-full take-back leaves nothing that overflows.
// A text given from outside may already be over-full; then the keys that
// keep it so (and undo or redo back to it) are let be. In a text given with
// stray characters a deletion may leave a page over-full (the characters it
// brings together can take more room than they did apart, and only what is
// typed is taken back); undo and redo may come back to that too. Among the
// keys: selecting with Shift and the arrows, cut, paste of a few code
// characters, and the cursor put at the token nearest a point of the page.
#include <cstdint>

#include "FuzzPage.h"
#include "walk/DrawScore.h"
#include "edit/Editor.h"
#include "edit/PagePoints.h"
#include "score/TextChecks.h"
#include "walk/LayOut.h"

namespace {

// One selection or clipboard command, chosen and shaped by value.
void Select(ulvo::Editor& editor, ulvo::fuzz::FuzzPage& page, uint8_t value, std::u16string_view typed) {
  using namespace ulvo;
  switch (value % 5) {
    case 0: editor.ExtendSelection(KeyLeft); break;
    case 1: editor.ExtendSelection(KeyRight); break;
    case 2: editor.Cut(); break;
    case 3: editor.Paste(typed.substr(value % typed.size(), 1 + value % 4)); break;
    default: {
      const WalkState walk = LayOut(page.doc, page.layout.options).walk;
      const float x = 300.0f + 45.0f * static_cast<float>(value);
      const float y = 1500.0f + 600.0f * static_cast<float>(value % 24);
      editor.MoveCursorTo(NearestTokenBoundary(page.doc, walk.CaretPlaces, x, y), value & 8);
    }
  }
}

}  // namespace

// Input: the starting text's byte count n, how often it is repeated (1 to
// 16, so that a page can start nearly or over full), n bytes of UTF-16 text,
// then one byte pair per key.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ulvo;
  if (size < 3) return 0;
  fuzz::FuzzPage page;
  const size_t textBytes = std::min<size_t>(data[0], size - 2);
  const std::u16string piece = fuzz::TextFromBytes(data + 2, textBytes);
  for (int r = 0; r <= data[1] % 16; ++r) page.doc.ScoreText += piece;
  page.doc.CursorPos = 0;
  Editor editor(page.layout);
  DrawScore(page.layout);
  static constexpr uint16_t keys[] = {KeyBackspace, KeyDelete, KeyLeft, KeyRight, KeyUp, KeyDown};
  static constexpr char16_t typed[] = u"QXYZDRMFSLTdrmfsltuvwqx12487560/|{}!$*#+=-bB[\"]()3 ?.,\\sox@a\u00AB";
  const bool startedWellFormed = IsWellFormedScore(page.doc.ScoreText);
  const bool startedOverFull = page.layout.walk.PageFull;
  bool overFull = startedOverFull;
  bool beenOverFull = startedOverFull;  // some text of the history was over-full
  std::u16string text = page.doc.ScoreText;  // as last checked
  for (size_t i = 2 + textBytes; i + 1 < size; i += 2) {
    const uint8_t kind = data[i];
    const uint8_t value = data[i + 1];
    bool history = false;
    if (kind < 96) editor.OnCharacter(typed[value % (std::size(typed) - 1)]);
    else if (kind < 160) editor.OnKey(keys[value % std::size(keys)]);
    else if (kind < 176) Select(editor, page, value, typed);
    else if (kind < 200) history = true, editor.Undo();
    else if (kind < 224) history = true, editor.Redo();
    else editor.OnCharacter(static_cast<uint16_t>(value | (kind << 8)));
    const Document& d = page.doc;
    if (d.CursorPos < 0 || d.CursorPos > d.Length()) __builtin_trap();
    if (startedWellFormed && !IsOnTokenBoundary(d)) __builtin_trap();
    if (startedWellFormed && !IsWellFormedScore(d.ScoreText)) __builtin_trap();
    const bool shortened = d.ScoreText.size() < text.size();
    const bool mayOverflow = overFull || (history && beenOverFull) || (!startedWellFormed && shortened);
    if (d.ScoreText != text) {
      text = d.ScoreText;
      overFull = fuzz::Overflows(d);
      beenOverFull = beenOverFull || overFull;
    }
    if (!mayOverflow && (page.layout.walk.PageFull || overFull)) __builtin_trap();
  }
  return 0;
}
