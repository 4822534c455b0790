#include "render/Ilerle.h"

#include "render/GlyphSlots.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"

namespace ulvo {

namespace {
constexpr std::string_view PageFullMessage =
    "??? bk.:Sub Ilerle! ??? L\xC3\xBCtfen Programi \xC3\xBCretene bildirin!";
}

void Ilerle(Layout& L) {
  if (L.pen.PenX >= page::BreakX) {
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
  L.pen.PenX += page::StepWidth;
}

}  // namespace ulvo
