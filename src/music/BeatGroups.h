#pragma once
// How a bar's beats group: the usul's grouping when it is the bar's, else
// the usual grouping of the time signature. The measure layout breaks wide
// bars and ends beam groups at these beats.
#include <vector>

#include "music/Measures.h"

namespace ulvo::music {

// Beats of the lower number in each group, adding up to the bar: the usul's
// (Aksak 2+2+2+3); without one, compound meters in threes (6/8 3+3), eighths
// and shorter in twos with a last three when odd (7/8 2+2+3), at most three
// of them as one group (3/8); quarters and longer one a group.
std::vector<int> BeatGrouping(const Measure& m);

// Ticks from the bar's start at which a beam group ends: the end of every
// group, and in a meter of quarters or longer every beat as well (Ağıraksak
// 9/4 beams its eighths by the quarter).
std::vector<int> BeamBeatEnds(const Measure& m);

}  // namespace ulvo::music
