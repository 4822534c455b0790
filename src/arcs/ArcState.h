#pragma once
// One slur, tie or triplet arc as the arc pass works it out. Scratch for one arc.
#include <vector>

namespace ulvo {

struct ArcState {
  int ArcNoteCount = 0;
  std::vector<int> ArcNoteX;      // x of note k in arc units (60 twips, 4 per slot)
  std::vector<int> ArcNotePitch;  // pitch position of note k
  int ArcStemSum = 0;
  float ArcSpan = 0;
  float ArcSlope = 0;
  float ArcIntercept = 0;
  bool ArcAbove = true;
  float ArcBase = 0;
  float ArcRadius = 0;
  float ArcCentreX = 0;
  float ArcCentreY = 0;
  float ArcStartAngle = 0;
  float ArcEndAngle = 0;
  bool ArcIsTuplet = false;
  float TupletNumberX = 0;
  float TupletNumberY = 0;
};

}  // namespace ulvo
