// The selection of whole tokens, the clipboard commands, and the cursor put
// at any token boundary at once.
#include <algorithm>

#include "edit/CodeText.h"
#include "edit/Editor.h"
#include "edit/Refusals.h"
#include "render/Caret.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {

std::optional<Editor::Range> Editor::Selection() const {
  const int cursor = L.doc.CursorPos;
  if (anchor_ < 0 || anchor_ == cursor || anchor_ > L.doc.Length()) return {};
  return Range{std::min(anchor_, cursor), std::max(anchor_, cursor)};
}

void Editor::ExtendSelection(uint16_t keyCode) {
  if (keyCode != KeyLeft && keyCode != KeyRight) return;
  if (anchor_ < 0) anchor_ = L.doc.CursorPos;
  if (keyCode == KeyLeft) TusSola(L.doc.Length());
  else TusSaga(L.doc.Length());
  if (anchor_ == L.doc.CursorPos) DropSelection();
}

std::u16string Editor::SelectedText() const {
  const std::optional<Range> range = Selection();
  if (!range) return {};
  return L.doc.ScoreText.substr(static_cast<std::size_t>(range->from),
                                static_cast<std::size_t>(range->to - range->from));
}

void Editor::RemoveSelection() {
  const std::optional<Range> range = Selection();
  if (!range) {
    Beep(refusal::NothingSelected);
    return;
  }
  const Before before = Remember();
  Document& d = L.doc;
  d.ScoreText.erase(static_cast<std::size_t>(range->from), static_cast<std::size_t>(range->to - range->from));
  d.CursorPos = range->from;
  DropSelection();
  L.walk.PageFull = false;
  DrawScore(L);
  d.Modified = true;
  RecordChange(before);
}

std::u16string Editor::Cut() {
  std::u16string text = SelectedText();
  RemoveSelection();
  return text;
}

bool Editor::Paste(std::u16string_view clip) {
  DropSelection();
  const Document& d = L.doc;
  const Before before = Remember();
  std::u16string piece;
  if (d.BracketTextEntry) {
    piece = CodeFromClipboard(clip);
    std::replace(piece.begin(), piece.end(), BlankSlot, u' ');
    // A quote ends a bracket text as it is typed: pasted, it would end it
    // early and stand alone after it.
    const auto fits = [](char16_t c) { return c != BracketTextEnd && FitsBracketText(c); };
    if (!std::all_of(piece.begin(), piece.end(), fits)) {
      L.platform.Message(refusal::PasteNotBracketText);
      return false;
    }
  } else {
    piece = CodeFromClipboard(clip);
    if (!piece.empty() && !PieceKeepsForm(d.ScoreText, d.CursorPos, piece)) {
      L.platform.Message(refusal::PasteNotCode);
      return false;
    }
  }
  if (piece.empty()) {
    L.platform.Message(refusal::PasteEmpty);
    return false;
  }
  if (d.Length() + static_cast<int>(piece.size()) > MaxScoreLength) {
    L.platform.Message(refusal::PasteOverflow);
    return false;
  }
  std::u16string text = d.ScoreText;
  text.insert(static_cast<std::size_t>(d.CursorPos), piece);
  return ChangeIfItFits(before, std::move(text), d.CursorPos + static_cast<int>(piece.size()),
                        refusal::PasteOverflow);
}

bool Editor::ChangeIfItFits(const Before& before, std::u16string text, int cursor,
                            std::string_view overflowMessage) {
  Document& d = L.doc;
  Document changed = d;
  changed.ScoreText = std::move(text);
  changed.CursorPos = cursor;
  if (LayOut(changed, L.options).PageFull()) {
    L.platform.Message(overflowMessage);
    return false;
  }
  d.ScoreText = std::move(changed.ScoreText);
  d.CursorPos = cursor;
  d.Modified = true;
  L.walk.PageFull = false;
  DrawScore(L);
  RecordChange(before);
  return true;
}

void Editor::MoveCursorTo(int p, bool extend) {
  Document& d = L.doc;
  if (d.BracketTextEntry) {
    Beep(refusal::InBracketText);
    return;
  }
  p = std::clamp(p, 0, d.Length());
  if (!extend) DropSelection();
  else if (anchor_ < 0) anchor_ = d.CursorPos;
  const PageLayout page = LayOut(d, L.options);
  DrawCaret(L);  // erases
  d.CursorPos = p;
  L.caret = page.walk.CaretPlaces[static_cast<std::size_t>(p)];
  DrawCaret(L);
  if (anchor_ == p) DropSelection();
}

}  // namespace ulvo
