#pragma once
// The beam pass: a flagged note on its own, or a run of two to six flagged
// notes joined by beams, drawn whole when the walk meets its first note.
#include <cstdint>
#include <string_view>
#include <vector>

#include "beams/BeamState.h"
#include "render/Layout.h"

namespace ulvo {

// A flagged note or a beam group starting with the duration digit at `start`;
// returns the position of the last character it consumed.
int BeamPass(Layout& L, int start);

// The group found from the duration digit at `start` with the pen at penX;
// with beatStarts (per text position) it also ends before a beat begins.
struct FoundGroup {
  BeamGroup group;
  int last = 0;                // position of the last character of the group
  char16_t lastDuration = 0;   // the duration of its last full note after the first; 0 = none
};
FoundGroup FindBeamGroup(std::u16string_view text, int start, float penX,
                         const std::vector<bool>* beatStarts = nullptr);

}  // namespace ulvo
