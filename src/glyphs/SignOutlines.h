#pragma once
// The three signs above the staff in the order of SignSymbols (« » ©), with
// the centres of their dots in twips from the pen (x right, y up). Everything
// lies one unit or more above the top line (y 15).
#include <span>

#include "glyphs/OutlineRecords.h"

namespace ulvo::glyphs {

struct DotCentre {
  float dx, dy;
};

// «: an S of two curls joined by a falling stroke, crossed by a rising
// stroke, a dot on each side.
inline constexpr ArcRecord SignArcs1[] = {
    //  X     Y  Radius Aspect Start  End
    {1,   19.8,  1,     1,      15,  225},
    {1,   17,    1,     1,     195,   45},
};
inline constexpr LineRecord SignLines1[] = {
    {0.3,  19.1, 1.7, 17.7},
    {-0.6, 17.6, 2.6, 19.2},
};
inline constexpr DotCentre SignDots1[] = {{-24, 1128}, {144, 1098}};

// »: a whole circle crossed by a horizontal and a vertical stroke, a dot in
// each quarter.
inline constexpr ArcRecord SignArcs2[] = {
    {1.5, 18.4,  1,     1,       0,    0},
};
inline constexpr LineRecord SignLines2[] = {
    {-0.1, 18.4, 3.1, 18.4},
    {1.5,  20.8, 1.5, 16},
};
inline constexpr DotCentre SignDots2[] = {{30, 1200}, {150, 1200}, {30, 1020}, {150, 1020}};

// ©: two half-ellipses back to back meeting at (1, 18), a dot above, below,
// left and right.
inline constexpr ArcRecord SignArcs3[] = {
    {0,   18,    1.5,   1.5,   270,   90},
    {2,   18,    1.5,   1.5,    90,  270},
};
inline constexpr DotCentre SignDots3[] = {{60, 1230}, {60, 930}, {-30, 1080}, {150, 1080}};

inline constexpr float SignDotRadius = 6;

struct SignGlyph {
  GlyphOutline outline;
  std::span<const DotCentre> dots;
};

// Row i - 1 holds sign i.
inline constexpr SignGlyph Signs[] = {
    {{SignArcs1, SignLines1}, SignDots1},
    {{SignArcs2, SignLines2}, SignDots2},
    {{SignArcs3, {}}, SignDots3},
};

}  // namespace ulvo::glyphs
