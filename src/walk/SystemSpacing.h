#pragma once
// Systems spaced by their ink: where each system of a score with lyrics
// stands so that its ink and its rows of lyrics keep clear of the next.
#include <vector>

#include "render/PageLayout.h"

namespace ulvo {

// From a layout (at the fixed pitch, or spaced before) and the rows of lyrics under each of its systems (rows, as
// LyricRowsOfSystems gives them): every system at least the fixed pitch
// below the one before and lower still where the ink and lyrics above
// reach down to its own ink. A system goes to the next page where its base
// line or its lyrics would run off this one; without growing pages the
// systems end there, the rest of the score on the last one as the page limit
// has it.
// systems: where they stood; ink: their ink without the lyrics.
std::vector<SystemPlace> SpaceSystems(const std::vector<SystemPlace>& systems, const std::vector<SystemInk>& ink,
                                      const std::vector<int>& rows, bool pagesGrow);

}  // namespace ulvo
