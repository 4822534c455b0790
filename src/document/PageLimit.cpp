#include "document/PageLimit.h"

#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {

int PagesNeeded(const Document& doc, const LayoutOptions& options) {
  return doc.Extension.PageLimit ? 1 : LayOutOnGrowingPages(doc, options).pages;
}

bool TextNeedsMoreThanOnePage(const Layout& L) { return LayOutOnGrowingPages(L.doc, L.options).pages > 1; }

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
