#pragma once
// The order in which the events sound: repeats unrolled and endings chosen.
//
// A "}" sends playback back once to just after the last "{" before it; with
// no "{" since the start or since the previous "}", back to the start or to
// just after that "}". On the second time through, a first ending is passed
// over (up to its "]", or up to the next bracket when it has none) and the
// repeat is done: playback goes on after it, into the second ending. Each "}"
// sends back once, so nested or crossing repeats still end. Signs (segno,
// coda) do not send playback anywhere.
#include <vector>

#include "music/Events.h"

namespace ulvo::music {

struct PlayedEvent {
  int event = 0;  // index into Music::events
  int tick = 0;   // when it starts in the unrolled order, from 0
};

// Every event in the order played, starting at event `from` (as if the
// playback began there: a "}" after it goes back to the last "{" before it).
// The ticks advance by each note's and rest's sound.
std::vector<PlayedEvent> PlaybackOrder(const Music& music, int from = 0);

}  // namespace ulvo::music
