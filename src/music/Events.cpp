#include "music/Events.h"

namespace ulvo::music {

int MicrosecondsPerQuarter(const Tempo& tempo) {
  const int unit = tempo.beatUnit > 0 ? tempo.beatUnit : 4;
  const int bpm = tempo.beatsPerMinute > 0 ? tempo.beatsPerMinute : DefaultBeatsPerMinute;
  // A beat of 1/unit lasts 60e6 / bpm microseconds; a quarter is unit/4 beats.
  return static_cast<int>((60'000'000LL * unit + 2LL * bpm) / (4LL * bpm));
}

}  // namespace ulvo::music
