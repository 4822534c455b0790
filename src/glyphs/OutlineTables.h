#pragma once
// The two outline tables a glyph routine fills before it calls DrawOutline:
// six numbers per arc record (X, Y, Radius, Aspect, StartDeg, EndDeg) and four
// per line record (X1, Y1, X2, Y2), in outline units of 60 twips, x to the
// right of the pen and y upwards from the system's base line.
#include <vector>

namespace ulvo {

struct OutlineTables {
  std::vector<double> OutlineArcs;
  std::vector<double> OutlineLines;
};

}  // namespace ulvo
