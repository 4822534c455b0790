#include "walk/SystemSpacing.h"

#include <algorithm>

#include "render/PageGeometry.h"
#include "walk/Lyrics.h"

namespace ulvo {

namespace {

constexpr float SystemGap = 120;   // free between a system's lowest ink or lyrics and the next one's highest ink
constexpr float LowestInk = 16200;  // what a system with lyrics draws ends above this on the page

// How far a system's ink reaches above and, with its lyrics, below its base line.
struct Reach {
  float above = 0;
  float below = 0;
};

Reach ReachOf(const SystemInk& ink, int rows) {
  const float bottom = rows > 0 ? std::max(ink.inkBottom, LyricBottom(LyricTop(ink), rows)) : ink.inkBottom;
  return {ink.baseLine - ink.inkTop, bottom - ink.baseLine};
}

}  // namespace

std::vector<SystemPlace> SpaceSystems(const std::vector<SystemPlace>& systems, const std::vector<SystemInk>& ink,
                                      const std::vector<int>& rows, bool pagesGrow) {
  // Both lists stand in the order the systems begin: one pass matches them.
  std::vector<Reach> reach(systems.size());
  std::size_t i = 0;
  for (std::size_t k = 0; k < systems.size(); ++k) {
    const SystemPlace& system = systems[k];
    while (i < ink.size() && (ink[i].page < system.Page ||
                              (ink[i].page == system.Page && ink[i].baseLine < system.BaseLine)))
      ++i;
    if (i < ink.size() && ink[i].page == system.Page && ink[i].baseLine == system.BaseLine)
      reach[k] = ReachOf(ink[i], k < rows.size() ? rows[k] : 0);
  }

  std::vector<SystemPlace> spaced;
  if (systems.empty()) return spaced;
  spaced.push_back({1, page::FirstSystemY});
  for (std::size_t k = 1; k < systems.size(); ++k) {
    const SystemPlace& above = spaced.back();
    const float pitch = std::max(page::SystemPitch, reach[k - 1].below + SystemGap + reach[k].above);
    const float y = above.BaseLine + pitch;
    if (y <= page::LastSystemY && y + reach[k].below <= LowestInk) {
      spaced.push_back({above.Page, y});
    } else if (pagesGrow) {
      spaced.push_back({above.Page + 1, page::FirstSystemY});
    } else {
      break;
    }
  }
  return spaced;
}

}  // namespace ulvo
