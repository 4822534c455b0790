#include "walk/QuietWalk.h"

#include <algorithm>

#include "walk/DrawScore.h"

namespace ulvo {

namespace {

// A surface that keeps nothing but the last page drawn on: the walk's
// positions do not depend on it.
class NowhereTarget : public DrawTarget {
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

QuietWalk WalkQuietly(const Document& doc, const LayoutOptions& options) {
  Document copy = doc;
  NowhereTarget nowhere;
  Platform quiet;
  Layout L(copy, nowhere, quiet);
  L.options = options;
  DrawScore(L);
  return {L.walk.PageFull, std::move(L.walk.CaretPlaces), nowhere.lastPage, std::move(L.walk.StemDirections)};
}

}  // namespace ulvo
