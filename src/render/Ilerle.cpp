#include "render/Ilerle.h"

#include "render/GlyphSlots.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"

namespace ulvo {

namespace {
constexpr std::string_view PageFullMessage =
    "??? bk.:Sub Ilerle! ??? L\xC3\xBCtfen Programi \xC3\xBCretene bildirin!";

bool FollowsPlan(const Layout& L) { return L.walk.Plan.Active && L.walk.InSignatures == 0; }

// A new system at place, drawn as any later system: staff and clef.
void BeginSystem(Layout& L, const SystemPlace& place) {
  const bool newPage = place.Page != L.pen.Page;
  L.pen = {page::SystemStartX, place.BaseLine, place.Page};
  L.walk.NoteSystem(L.pen);
  if (newPage) L.target().SetPage(L.pen.Page);
  DrawStaff(L);
  DrawClef(L);
}

// The pen onto the planned system `line`, beginning each system up to it.
void GoToPlannedLine(Layout& L, int line) {
  while (L.walk.PlanLine < line) {
    ++L.walk.PlanLine;
    BeginNextSystem(L);
  }
}

}  // namespace

void BeginNextSystem(Layout& L) {
  // Systems given before the walk stand where they were given; beyond the
  // last of them only growing pages go on.
  const SystemPlace* given = L.walk.SystemsGiven ? L.walk.SystemAfter(L.pen.Page, L.pen.PenY) : nullptr;
  if (given != nullptr) {
    BeginSystem(L, *given);
  } else if (!L.walk.SystemsGiven && L.pen.PenY <= page::LastBreakY) {
    BeginSystem(L, {L.pen.Page, L.pen.PenY + page::SystemPitch});
  } else if (L.PagesGrow()) {
    BeginSystem(L, {L.pen.Page + 1, page::FirstSystemY});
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
    } else {
      GoToPlannedLine(L, next->Line);
      L.pen.PenX = next->X;
    }
  } else {
    if (L.pen.PenX >= page::BreakX) BeginNextSystem(L);
    L.pen.PenX += page::StepWidth;
  }
  L.walk.NoteSlot(L.pen);
}

void MoveToNextPlannedSystem(Layout& L) {
  if (!FollowsPlan(L)) return;
  const PlannedSlot* next = L.walk.NextPlanned();
  if (next == nullptr || next->Line <= L.walk.PlanLine) return;
  GoToPlannedLine(L, next->Line);
  L.pen.PenX = next->X - page::StepWidth;
}

void StepBackOneSlot(Layout& L) {
  if (L.walk.InSignatures == 0 && !L.walk.Slots.empty()) L.walk.Slots.pop_back();  // as Ilerle noted it
  if (FollowsPlan(L))
    --L.walk.PlanNext;
  else
    L.pen.PenX -= page::StepWidth;
}

}  // namespace ulvo
