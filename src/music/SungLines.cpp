#include "music/SungLines.h"

#include <cstddef>

namespace ulvo::music {

namespace {

bool HasSyllable(const std::vector<LyricSlot>& line, int slot) {
  return slot >= 0 && slot < static_cast<int>(line.size()) &&
         line[static_cast<std::size_t>(slot)].kind == LyricSlot::Kind::Syllable;
}

}  // namespace

std::vector<int> SungLines(const Music& music, const std::vector<PlayedEvent>& order,
                           const std::vector<std::vector<LyricSlot>>& lines) {
  std::vector<int> sung(order.size(), 0);
  if (lines.empty()) return sung;
  std::vector<int> times(music.events.size(), 0);  // how often each event has been played so far
  // The notes with a slot of the current pass, as indices into order.
  std::vector<std::size_t> pass;
  int passTime = 0;
  const auto endPass = [&] {
    const std::size_t k = static_cast<std::size_t>(passTime);
    bool given = false;
    if (k >= 2 && k <= lines.size())
      for (std::size_t at : pass)
        given = given || HasSyllable(lines[k - 1], music.events[static_cast<std::size_t>(order[at].event)].syllable);
    for (std::size_t at : pass) sung[at] = given ? passTime : 1;
    pass.clear();
  };
  for (std::size_t at = 0; at < order.size(); ++at) {
    const Event& e = music.events[static_cast<std::size_t>(order[at].event)];
    if (e.kind != EventKind::Note || e.syllable < 0) continue;
    const int time = ++times[static_cast<std::size_t>(order[at].event)];
    if (time != passTime) {
      endPass();
      passTime = time;
    }
    pass.push_back(at);
  }
  endPass();
  return sung;
}

}  // namespace ulvo::music
