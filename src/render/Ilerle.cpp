#include "render/Ilerle.h"

#include "render/GlyphSlots.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"

namespace ulvo {

namespace {
constexpr std::string_view PageFullMessage =
    "??? bk.:Sub Ilerle! ??? L\xC3\xBCtfen Programi \xC3\xBCretene bildirin!";

// A new system at place, drawn as any later system: staff and clef.
void BeginSystem(Layout& L, const SystemPlace& place) {
  const bool newPage = place.Page != L.pen.Page;
  L.pen = {page::SystemStartX, place.BaseLine, place.Page};
  L.walk.NoteSystem(L.pen);
  if (newPage) L.target().SetPage(L.pen.Page);
  DrawStaff(L);
  DrawClef(L);
}

}  // namespace

void Ilerle(Layout& L) {
  if (L.pen.PenX >= page::BreakX) {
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
  L.pen.PenX += page::StepWidth;
}

}  // namespace ulvo
