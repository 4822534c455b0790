#pragma once
// A run of flagged notes as the beam pass finds it, and the beam line fitted
// through it. Rebuilt for every group.
#include <array>
#include <cstdint>

namespace ulvo {

struct BeamGroup {
  int16_t BeamLast = 0;      // index of the last group note; 0 = a lone note; at most 5
  int16_t BeamMaxCount = 0;  // most beams among the notes after the first
  std::array<int16_t, 6> BeamPitch{};    // pitch position of note k
  std::array<int16_t, 6> BeamSlot{};     // slots (of SlotWidth) from the first note to note k
  float SlotWidth = 240;                 // twips of one BeamSlot unit: a slot; 1 where the measure layout spaces the notes
  std::array<int16_t, 5> BeamsShared{};  // full beams joining notes k and k+1
  std::array<int16_t, 5> StubsLeft{};    // partial beams at note k pointing right
  std::array<int16_t, 5> StubsRight{};   // partial beams at note k+1 pointing left
};

struct BeamLine {
  float BeamMeanPitch = 0;
  float BeamFitSlope = 0;      // pitch steps per slot
  float BeamFitIntercept = 0;  // the fitted line at slot 0
  int16_t BeamDirection = 1;   // +1 stems up, beams above; -1 stems down
  float BeamOffset = 0;        // the outermost beam at slot 0
  float DrawSlope = 0;         // the slope the stems and beams are drawn with
};

}  // namespace ulvo
