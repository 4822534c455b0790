#pragma once
// The order in which the events sound: repeats unrolled, endings chosen,
// jumps taken.
//
// Repeats. A "}" sends playback back once to just after the "{" it closes
// (the nearest "{" before it not yet closed by another "}"); with none open,
// back to just after the "}" before it, or to the start. Repeats nest: each
// time an outer repeat sends playback back, the repeats inside it are taken
// again, so "{A{B}C}" plays A B B C A B B C. On the second time through, a
// first ending is passed over (up to its "]", or up to the next bracket when
// it has none) and playback goes on after it, into the second ending.
//
// Jumps are bracket texts of the reserved form "§word": "D.C." goes back to
// the start, "D.S." to the segno sign (the last one before it, else the
// first), each once; "al Fine" and "al Coda" may follow. After a jump, repeats
// are not taken again and first endings are passed over; "Fine" ends the
// piece (unless the jump said "al Coda"), and "To Coda" (or, without such a
// mark, the first of two coda signs) goes on at the "Coda" mark or the last
// coda sign after it (unless the jump said "al Fine"), the first such mark
// after the jump taken: a piece may go back to one passage from several
// places, each jump with its coda just after it. The coda is music not played
// before: its repeats and later jumps are taken. Before a jump, "Fine" and
// "To Coda" do nothing. A D.C. or D.S. whose words end in "tekrarlarla"
// (music/JumpRepeats.h) plays the passage as the first time, repeats and
// first endings and all. A repeat that sends playback back takes the jumps
// inside it again.
#include <cstddef>
#include <vector>

#include "music/Events.h"

namespace ulvo::music {

// The unrolled order stops growing here, whatever the repeats nest to.
inline constexpr std::size_t MaxPlayedEvents = std::size_t{1} << 22;
inline constexpr int MaxPlayedTick = 1 << 30;

struct PlayedEvent {
  int event = 0;  // index into Music::events
  int tick = 0;   // when it starts in the unrolled order, from 0
};

// Every event in the order played, starting at event `from` (as if the
// playback began there: a "}" after it goes back to the last "{" before it).
// The ticks advance by each note's and rest's sound.
std::vector<PlayedEvent> PlaybackOrder(const Music& music, int from = 0);

}  // namespace ulvo::music
