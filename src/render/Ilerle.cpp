#include "render/Ilerle.h"

#include "render/GlyphSlots.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"

namespace ulvo {

namespace {
constexpr std::string_view PageFullMessage =
    "??? bk.:Sub Ilerle! ??? L\xC3\xBCtfen Programi \xC3\xBCretene bildirin!";

bool FollowsPlan(const Layout& L) { return L.walk.Plan.Active && L.walk.InSignatures == 0; }

// The pen onto the planned system `line`, beginning each system up to it.
void GoToPlannedLine(Layout& L, int line) {
  while (L.walk.PlanLine < line) {
    ++L.walk.PlanLine;
    BeginNextSystem(L);
  }
}

}  // namespace

void BeginNextSystem(Layout& L) {
  if (L.pen.PenY <= page::LastBreakY) {
    L.pen.PenX = page::SystemStartX;
    L.pen.PenY += page::SystemPitch;
    L.walk.NoteSystem(L.pen);
    DrawStaff(L);
    DrawClef(L);
  } else if (L.PagesGrow()) {
    // The first system of the next page, drawn as any later system.
    L.pen = {page::SystemStartX, page::FirstSystemY, L.pen.Page + 1};
    L.walk.NoteSystem(L.pen);
    L.target().SetPage(L.pen.Page);
    DrawStaff(L);
    DrawClef(L);
  } else {
    // Out of page: keep stepping along the last system, past the margin.
    // One beep (and on paper one message) for the whole walk.
    if (!L.walk.PageFullSaid) {
      L.platform.Beep();
      if (L.IsPrinter()) L.platform.Message(PageFullMessage);
      L.walk.PageFullSaid = true;
    }
    L.walk.PageFull = true;
  }
}

void Ilerle(Layout& L) {
  if (FollowsPlan(L)) {
    const PlannedSlot* next = L.walk.NextPlanned();
    ++L.walk.PlanNext;
    if (next == nullptr) {
      L.pen.PenX += page::StepWidth;  // a damaged text's stray slot: on along the line
      return;
    }
    GoToPlannedLine(L, next->Line);
    L.pen.PenX = next->X;
    return;
  }
  if (L.pen.PenX >= page::BreakX) BeginNextSystem(L);
  L.pen.PenX += page::StepWidth;
}

void MoveToNextPlannedSystem(Layout& L) {
  if (!FollowsPlan(L)) return;
  const PlannedSlot* next = L.walk.NextPlanned();
  if (next == nullptr || next->Line <= L.walk.PlanLine) return;
  GoToPlannedLine(L, next->Line);
  L.pen.PenX = next->X - page::StepWidth;
}

void StepBackOneSlot(Layout& L) {
  if (FollowsPlan(L))
    --L.walk.PlanNext;
  else
    L.pen.PenX -= page::StepWidth;
}

}  // namespace ulvo
