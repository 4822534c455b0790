#pragma once
// Which lyric line each played note sings. A repeated passage sings its
// verses in turn, as printed songbooks have it: on its k-th time through, a
// note sings line k where line k has syllables under that pass, else line 1.
// A pass is a run of notes played one after the other that are each played
// for the same k-th time; line k counts as given there when any of those
// notes has a syllable (not a hold or a skip) in it.
#include <vector>

#include "music/Events.h"
#include "music/Lyrics.h"
#include "music/PlaybackOrder.h"

namespace ulvo::music {

// One entry per entry of `order`: the line (1 … lines.size()) the event
// sings from, 0 for events that take no syllable slot (rests, bars, grace
// notes, the second note of a tie) and for every event when there are no lines.
// lines[0] is line 1.
std::vector<int> SungLines(const Music& music, const std::vector<PlayedEvent>& order,
                           const std::vector<std::vector<LyricSlot>>& lines);

}  // namespace ulvo::music
