/*
 * Switches a document between its two layouts; under the page limit the new one is tried on a copy
 * first, so a refusal leaves the document untouched.
 */
#include "commands/LayoutChoice.h"

#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {

bool SetMeasureLayout(Document& doc, Platform& platform, bool on, const LayoutOptions& options) {
  if (on == doc.Extension.MeasureLayout) return true;
  Document chosen = doc;
  chosen.Extension.MeasureLayout = on;
  // Without a page limit the && skips laying out the copy, and the change is accepted.
  if (doc.Extension.PageLimit && LayOut(chosen, options).PageFull()) {
    platform.Message(on ? "Ölçüye göre dizilen nota bir sayfaya sığmıyor. Önce Bicim/Veriler → Sayfa sınırı'nı kapatın."
                        : "Nota sıra sıra dizilince bir sayfaya sığmıyor. Önce Bicim/Veriler → Sayfa sınırı'nı kapatın.");
    return false;
  }
  doc.Extension.MeasureLayout = on;
  doc.Modified = true;
  return true;
}

void ToggleMeasureLayout(Layout& L) {
  SetMeasureLayout(L.doc, L.platform, !L.doc.Extension.MeasureLayout, L.options);
  DrawScore(L);
}

}  // namespace ulvo
