#pragma once
// The G clef, drawn with the pen at x 720 and on the system's base line (staff
// lines at y 7, 9, 11, 13, 15). Arcs 1 and 2 are the inner turn of the spiral
// round the second line, arc 3 its outer left part; line 1 rises to the upper
// loop (arcs 4 and 5, top of the clef at 17); lines 2 to 4 are the spine down
// to 6, and arc 6 the hook at its foot.
#include "glyphs/OutlineRecords.h"

namespace ulvo::glyphs {

inline constexpr ArcRecord ClefArcs[] = {
    //   X     Y  Radius Aspect  Start  End
    {3.8,    9,   1.8,   1.5,      0,  180},
    {3,      9,   2,     1,      180,  360},
    {4,      9,   3,     1,      135,  180},
    {2,   15.5,   2.5,   1,      320,  360},
    {3.8, 15.5,   1.5,   2,        0,  180},
    {3,      6,   1.5,   3,      225,  360},
};

inline constexpr LineRecord ClefLines[] = {
    //  X1    Y1    X2   Y2
    {1.9, 11.1,  4,   14},
    {3.1, 15.5,  3.2, 14},
    {3.2, 14,    3.5,  7},
    {3.5,  7,    3.5,  6},
};

inline constexpr GlyphOutline Clef{ClefArcs, ClefLines};

}  // namespace ulvo::glyphs
