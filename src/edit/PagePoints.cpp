#include "edit/PagePoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "render/Caret.h"
#include "render/PageGeometry.h"
#include "score/TokenSteps.h"

namespace ulvo {

namespace {

CaretLine LineAt(const Document& doc, const std::vector<Caret>& places, const std::vector<SystemPlace>& systems,
                 int p) {
  const auto k = static_cast<std::size_t>(p);
  return CaretLineAt(doc, p, k < places.size() ? places[k] : Caret{}, systems);
}

}  // namespace

int NearestTokenBoundary(const Document& doc, const std::vector<Caret>& places, float x, float y) {
  const int length = doc.Length();
  int best = 0;
  // The system first (how far above or below the caret line the point is,
  // to the nearest 10 twips), then the place along it; of two lines at one
  // place, the short one above the staff where the point is in its reach.
  std::tuple<long, float, float> bestDistance{std::numeric_limits<long>::max(), 0.0f, 0.0f};
  const std::vector<SystemPlace> systems = SystemsOfPlaces(places);
  for (int p = 0; p <= length;) {
    const CaretLine line = LineAt(doc, places, systems, p);
    // The point is in the canvas's twips: pages stand one under the other.
    const float top = page::PageTop(line.caret.Page);
    const float dy = std::max({0.0f, top + line.top - y, y - top - line.bottom});
    const std::tuple<long, float, float> distance{std::lround(dy / 10), std::fabs(x - line.x), line.bottom - line.top};
    if (distance < bestDistance) {
      bestDistance = distance;
      best = p;
    }
    if (p == length) break;
    BirAdimSaga(doc.ScoreText, p);
  }
  return std::min(best, length);
}

std::vector<Band> SelectionBands(const Document& doc, const std::vector<Caret>& places, int from, int to) {
  if (from > to) std::swap(from, to);
  if (from == to) return {};
  const std::vector<SystemPlace> systems = SystemsOfPlaces(places);
  const CaretLine a = LineAt(doc, places, systems, from);
  const CaretLine b = LineAt(doc, places, systems, to);
  // In the canvas's twips: pages stand one under the other.
  const auto screenY = [](const Caret& c) { return page::PageTop(c.Page) + c.CaretY; };
  const float ya = screenY(a.caret);
  const float yb = screenY(b.caret);
  const auto band = [](float left, float right, float y) {
    return Band{std::min(left, right), y - page::CaretTop, std::max(left, right), y};
  };
  if (yb <= ya) return {band(a.x, b.x, ya)};
  // Later systems begin where the caret before their first token stands.
  const float systemStart = page::SignatureEndX(doc.KeySignature.Count()) + 180;
  std::vector<Band> bands{band(a.x, page::StaffRight, ya)};
  Caret system = a.caret;
  for (CaretToNextSystem(system, !doc.Extension.PageLimit, systems); screenY(system) < yb;
       CaretToNextSystem(system, !doc.Extension.PageLimit, systems))
    bands.push_back(band(systemStart, page::StaffRight, screenY(system)));
  bands.push_back(band(systemStart, b.x, yb));
  return bands;
}

}  // namespace ulvo
