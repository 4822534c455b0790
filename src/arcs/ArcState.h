#pragma once
// One slur, tie or triplet arc as the arc pass works it out: the notes under
// it, then the shape fitted to them. Values of one arc, made and dropped by
// the pass.
#include <vector>

namespace ulvo {

// The notes between a "(" and its ")" or "3", in arc units (60 twips, four
// per slot) from the first note.
struct ArcNotes {
  int ArcNoteCount = 0;
  std::vector<int> ArcNoteX;      // x of note k in arc units
  std::vector<int> ArcNotePitch;  // pitch position of note k
  int ArcStemSum = 0;             // the stems met under the arc: > 0 mostly up
  float ArcSpan = 0;              // from the first note to the last
  bool ArcIsTuplet = false;       // closed by "3": a triplet arc with its number
  float FirstX = 0;               // the measure layout: x of the first slot under the arc
};

// The circle arc drawn over (or under) the notes, in arc units from the first
// note's centre and pitch steps from the base line.
struct ArcShape {
  float ArcSlope = 0;       // of the least-squares line through the notes
  float ArcIntercept = 0;
  bool ArcAbove = true;     // above the notes: their stems mostly point down
  float ArcBase = 0;        // the chord's height at x 0, one step clear of the notes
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
