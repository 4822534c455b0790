#include "walk/QuietWalk.h"

#include "walk/DrawScore.h"

namespace ulvo {

namespace {

// A surface that keeps nothing: the walk's positions do not depend on it.
class NowhereTarget : public DrawTarget {
 public:
  void Line(float, float, float, float, std::optional<Colour>, bool) override {}
  void Circle(float, float, float, std::optional<Colour>) override {}
  void Arc(float, float, float, std::optional<Colour>, double, double, double) override {}
  void Print(std::u16string_view) override {}
  float TextWidth(std::u16string_view) override { return 0; }
  void Clear() override {}
};

}  // namespace

QuietWalk WalkQuietly(const Document& doc, const LayoutOptions& options) {
  Document copy = doc;
  NowhereTarget nowhere;
  Platform quiet;
  Layout L(copy, nowhere, quiet);
  L.options = options;
  DrawScore(L);
  return {L.walk.PageFull, std::move(L.walk.CaretPlaces)};
}

}  // namespace ulvo
