#pragma once
// Outline records as they are written in the glyph tables, and the copy of a
// glyph's records into the working tables that DrawOutline reads.
#include <cstdint>
#include <span>

#include "glyphs/OutlineTables.h"

namespace ulvo {

// An arc of the ellipse centred at (X, Y) whose larger semi-axis is Radius;
// Aspect is the vertical semi-axis divided by the horizontal one. It runs
// counter-clockwise from StartDeg to EndDeg; equal angles are the whole curve.
struct ArcRecord {
  double X, Y, Radius, Aspect, StartDeg, EndDeg;
};

// A straight stroke from (X1, Y1) to (X2, Y2).
struct LineRecord {
  double X1, Y1, X2, Y2;
};

// All records of one glyph, each list in drawing order.
struct GlyphOutline {
  std::span<const ArcRecord> arcs;
  std::span<const LineRecord> lines;

  int16_t arcCount() const { return static_cast<int16_t>(arcs.size()); }
  int16_t lineCount() const { return static_cast<int16_t>(lines.size()); }
};

// Replaces the working tables with the glyph's records. A list the glyph does
// not have leaves its table as it was.
void StoreOutline(OutlineTables& tables, const GlyphOutline& glyph);

}  // namespace ulvo
