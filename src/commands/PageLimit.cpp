/*
 * Decides whether a score is held to one page. The answers come from laying the text out on
 * growing pages and counting them, which costs a full layout, so the cheaper tests run first.
 */
#include "commands/PageLimit.h"

#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {

int PagesNeeded(const Document& doc, const LayoutOptions& options) {
  return doc.Extension.PageLimit ? 1 : LayOutOnGrowingPages(doc, options).pages;
}

bool TextNeedsMoreThanOnePage(const Layout& L) { return LayOutOnGrowingPages(L.doc, L.options).pages > 1; }

bool LiftPageLimitForLyrics(Document& doc, Platform& platform, const LayoutOptions& options) {
  if (!doc.Extension.PageLimit || doc.Extension.LyricLinesUsed() == 0) return false;
  // Reached only with the limit on and lyrics present, so other scores open without this extra
  // layout.
  if (LayOutOnGrowingPages(doc, options).pages <= 1) return false;
  doc.Extension.PageLimit = false;
  platform.ShowStatus("Güfteler sistemleri aşağı kaydırdı; nota bir sayfaya sığmadığı için sayfa sınırı kaldırıldı.");
  return true;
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
  // The layout runs only when the limit is being turned on; turning it off needs no page count.
  SetPageLimit(L.doc, L.platform, on, on && TextNeedsMoreThanOnePage(L));
  DrawScore(L);
}

}  // namespace ulvo
