#include "document/PageLimit.h"

#include "walk/DrawScore.h"
#include "walk/QuietWalk.h"

namespace ulvo {

QuietLayout LayOutQuietly(const Document& doc, const LayoutOptions& options) {
  Document free = doc;
  free.Extension.PageLimit = false;
  QuietWalk walk = WalkQuietly(free, options);
  return {walk.Pages, std::move(walk.StemDirections)};
}

int PagesNeeded(const Document& doc, const LayoutOptions& options) {
  return doc.Extension.PageLimit ? 1 : LayOutQuietly(doc, options).pages;
}

bool TextNeedsMoreThanOnePage(Layout& L) { return LayOutQuietly(L.doc, L.options).pages > 1; }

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
