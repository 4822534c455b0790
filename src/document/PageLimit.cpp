#include "document/PageLimit.h"

#include <algorithm>

#include "walk/DrawScore.h"

namespace ulvo {

namespace {

// Keeps nothing but the last page drawn on.
class PageCounter : public DrawTarget {
 public:
  int lastPage = 1;
  void Line(float, float, float, float, std::optional<Colour>, bool) override {}
  void Circle(float, float, float, std::optional<Colour>) override {}
  void Arc(float, float, float, std::optional<Colour>, double, double, double) override {}
  void Print(std::u16string_view) override {}
  float TextWidth(std::u16string_view) override { return 0; }
  void Clear() override {}
  void SetPage(int page) override { lastPage = std::max(lastPage, page); }
};

}  // namespace

QuietLayout LayOutQuietly(const Document& doc, const LayoutOptions& options) {
  Document free = doc;
  free.Extension.PageLimit = false;
  PageCounter counter;
  Platform silent;
  Layout quiet(free, counter, silent);
  quiet.options = options;
  DrawScore(quiet);
  return {counter.lastPage, std::move(quiet.walk.StemDirections)};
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
