#include "render/WalkRules.h"

#include "render/GlyphSlots.h"
#include "render/Caret.h"
#include "render/Ilerle.h"
#include "render/PageGeometry.h"
#include "render/SmallSymbols.h"

namespace ulvo {

namespace {

using page::HalfTurn;
using page::MiddleLine;
using page::QuarterTurn;

// The red closing hook above the staff: a quarter arc and a short line down.
void ClosingHook(Layout& L) {
  DrawTarget& t = L.target();
  const float x = L.pen.PenX;
  const float y = L.pen.PenY;
  t.Arc(x + 84, y - page::GroupMarkTop, 60, ScreenRed, 0, QuarterTurn);
  t.Line(x + 144, y - page::GroupMarkBottom, x + 144, y - page::GroupMarkTop, ScreenRed);
}

// Where the accidental at i goes: on the pitch of the note after it, past
// any ")", blank slot, "(" and beam break. Small before a grace note. At the
// end of the text it stands on the middle line; with no note after it,
// target -1 asks for the red warning on the middle line.
void AccidentalTarget(const Document& doc, int i, int16_t& target, bool& small) {
  if (i == doc.Length()) {
    target = MiddleLine;
    small = false;
    return;
  }
  int j = i + 1;
  for (char16_t c = doc.At(j); c == SlurClose || c == BlankSlot || c == GroupOpen || c == BeamBreak;
       c = doc.At(j))
    ++j;
  small = doc.At(j) == u'0';
  target = PositionIn(doc.At(j + 1), PitchLetters);
  if (target == 0) {
    target = -1;
    small = false;
  }
}

}  // namespace

void OpenGroup(Layout& L, int i, bool breakAtMargin) {
  L.walk.NoteGroupMark(i, true);
  if (breakAtMargin) KeepGroupOffMargin(L);
  L.walk.GroupStartIndex = i;
  L.walk.GroupStartY = L.pen.PenY;
  L.walk.GroupStartPage = L.pen.Page;
  L.walk.GroupStartX = L.pen.PenX;
  if (L.IsPrinter()) return;
  DrawTarget& t = L.target();
  const float x = L.pen.PenX;
  const float y = L.pen.PenY;
  t.DrawWidth = L.widths.StaffWidth;
  t.Arc(x + 276, y - page::GroupMarkTop, 60, ScreenRed, QuarterTurn, HalfTurn);
  t.Line(x + 216, y - page::GroupMarkBottom, x + 216, y - page::GroupMarkTop, ScreenRed);
}

void CloseGroup(Layout& L, int i) {
  L.walk.NoteGroupMark(i, false);
  if (!L.IsPrinter()) {
    L.target().DrawWidth = L.widths.StaffWidth;
    ClosingHook(L);
    // A group that began on another system is not joined: warn and mark it.
    // In the measure layout the line break is the layout's, not the text's.
    if (L.walk.GroupStartIndex > 0 && !L.walk.GroupOnSystemOf(L.pen) && !L.walk.Plan.Active) {
      L.platform.Beep();
      L.target().DrawWidth = L.widths.NoteWidth;
      ClosingHook(L);
    }
  }
  L.walk.GroupStartIndex = 0;
}

void DrawPendingSignSlot(Layout& L) {
  Ilerle(L);
  DrawSignBox(L, ScreenRed);
}

void DrawSignSlot(Layout& L, int16_t s) {
  Ilerle(L);
  DrawSignBox(L, L.target().BackColor);
  DrawSign(L, s);
}

void KeepGroupOffMargin(Layout& L) {
  if (L.walk.Plan.Active) {
    MoveToNextPlannedSystem(L);
    return;
  }
  if (L.pen.PenX < page::BreakX) return;
  const std::size_t slots = L.walk.Slots.size();  // the move takes no slot
  Ilerle(L);
  L.pen.PenX -= page::StepWidth;
  L.walk.Slots.resize(slots);
}

void PlaceCaretIfAt(Layout& L, int i) {
  L.walk.RecordCaretPlace(i, L.pen);
  if (i != L.doc.CursorPos) return;
  L.caret = {L.pen.PenX, L.pen.PenY, L.pen.Page};
  DrawCaret(L);
}

void DrawAccidentalToken(Layout& L, int i, int16_t a) {
  int16_t target = MiddleLine;
  bool small = false;
  AccidentalTarget(L.doc, i, target, small);
  DrawAccidental(L, a, target, small ? 1 : 0);
}

}  // namespace ulvo
