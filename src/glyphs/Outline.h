#pragma once
// The outline interpreter: draws the records of the outline tables at a
// given place, once on the screen and in several shifted passes on paper.
#include <cstdint>

#include "glyphs/OutlineTables.h"
#include "platform/DrawTarget.h"
#include "platform/PenWidths.h"

namespace ulvo {

// Where a glyph is drawn: the target, its line widths, and whether it is
// paper (more passes, thinner strokes, slightly smaller accidentals).
struct GlyphSurface {
  DrawTarget& target;
  PenWidths widths;
  bool paper = false;
};

// Draws the first arcCount arc records and lineCount line records with the
// pen at (x, y): once on the screen, `passes` times on paper with the pen
// moved by (15 passStepX, -15 passStepY) twips between passes.
void DrawOutline(const GlyphSurface& s, float x, float y, const OutlineTables& tables, int16_t passes,
                 int16_t passStepX, int16_t passStepY, int16_t arcCount, int16_t lineCount);
// Moves and scales accidental records onto the staff position `pitch`.
void PlaceOutline(OutlineTables& tables, bool paper, int16_t pitch, int16_t arcCount, int16_t lineCount,
                  int16_t small);

}  // namespace ulvo
