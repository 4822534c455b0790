#include "music/BeatGroups.h"

#include <algorithm>
#include <numeric>

#include "music/UsulTable.h"

namespace ulvo::music {

namespace {

int BeatTicks(const Measure& m) {
  return m.time.BeatUnit > 0 ? std::max(4 * TicksPerQuarter / m.time.BeatUnit, 1) : TicksPerQuarter;
}

}  // namespace

std::vector<int> BeatGrouping(const Measure& m) {
  const int beats = std::max<int>(m.time.Beats, 1);
  if (const UsulEntry* usul = FindUsul(m.usul)) {
    std::vector<int> groups = UsulGrouping(*usul);
    if (!groups.empty() && std::accumulate(groups.begin(), groups.end(), 0) == beats) return groups;
  }
  if (m.time.BeatUnit < 8) return std::vector<int>(static_cast<std::size_t>(beats), 1);
  if (beats <= 3) return {beats};
  if (beats % 3 == 0) return std::vector<int>(static_cast<std::size_t>(beats / 3), 3);
  std::vector<int> groups(static_cast<std::size_t>(beats / 2), 2);
  if (beats % 2 == 1) groups.back() = 3;
  return groups;
}

std::vector<int> BeamBeatEnds(const Measure& m) {
  const int beat = BeatTicks(m);
  const bool everyBeat = m.time.BeatUnit > 0 && m.time.BeatUnit <= 4;
  std::vector<int> ends;
  int at = 0;
  for (int group : BeatGrouping(m)) {
    for (int k = 1; k <= group; ++k)
      if (everyBeat || k == group) ends.push_back((at + k) * beat);
    at += group;
  }
  return ends;
}

}  // namespace ulvo::music
