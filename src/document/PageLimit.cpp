#include "document/PageLimit.h"

#include "walk/DrawScore.h"

namespace ulvo {

bool TextNeedsMoreThanOnePage(Layout& /*L*/) {
  // HOOK (page limit): the layout cannot yet go past the first page, so no
  // text needs a second one and the limit may always be turned on. When the
  // walk lays out further pages, answer here whether the text ends beyond
  // the last system of page 1.
  return false;
}

bool SetPageLimit(Document& doc, Platform& platform, bool on, bool needsMorePages) {
  if (on == doc.Extension.PageLimit) return true;
  if (on && needsMorePages) {
    platform.Message("Nota metni bir sayfaya sığmıyor; sayfa sınırı açılamaz. Önce metni bir sayfaya indirin.");
    return false;
  }
  doc.Extension.PageLimit = on;
  doc.Modified = true;
  return true;
}

void TogglePageLimit(Layout& L) {
  const bool on = !L.doc.Extension.PageLimit;
  SetPageLimit(L.doc, L.platform, on, on && TextNeedsMoreThanOnePage(L));
  DrawScore(L);
}

}  // namespace ulvo
