#include "interchange/SourceBeams.h"

#include <algorithm>

#include "music/BeatGroups.h"
#include "music/Measures.h"
#include "music/ReadMusic.h"

namespace ulvo::interchange {

std::u16string WithoutBreaksTheBeatsMake(std::u16string text, const std::vector<int>& breaks, const KeySignature& key,
                                         const TimeSignature& time, std::u16string_view usul) {
  if (breaks.empty()) return text;
  const music::Music music = music::ReadMusic(text, key, {}, {});
  const std::vector<music::Measure> measures = music::Measures(music, time, usul);
  std::vector<int> drop;
  std::size_t e = 0;
  std::size_t m = 0;
  for (const int at : breaks) {
    while (e < music.events.size() &&
           (music.events[e].kind != music::EventKind::Note || music.events[e].first <= at))
      ++e;
    if (e == music.events.size()) break;
    while (m + 1 < measures.size() && measures[m].lastEvent < static_cast<int>(e)) ++m;
    if (m >= measures.size()) break;
    const music::Measure& bar = measures[m];
    const std::vector<int> ends = music::BeamBeatEnds(bar);
    if (std::find(ends.begin(), ends.end(), music.events[e].tick - bar.tick) != ends.end()) drop.push_back(at);
  }
  for (auto at = drop.rbegin(); at != drop.rend(); ++at) text.erase(static_cast<std::size_t>(*at - 1), 1);
  return text;
}

}  // namespace ulvo::interchange
