#pragma once
// The rests at their fixed height on the staff (staff lines at y 7 .. 15), x
// from the pen after the advance. The hooked rests share one design: a slanted
// stroke from lower left to upper right and, for each hook, an arc of radius 1
// running counter-clockwise down to its lowest point.
#include "glyphs/OutlineRecords.h"

namespace ulvo::glyphs {

// Whole rest: a bar under the fourth line.
inline constexpr LineRecord WholeRestLines[] = {
    {0, 12.3, 2.5, 12.3},
    {0, 12.5, 2.5, 12.5},
};

// Half rest: a bar on the middle line.
inline constexpr LineRecord HalfRestLines[] = {
    {0, 11.1, 2.5, 11.1},
    {0, 11.3, 2.5, 11.3},
};

// Quarter rest: the right half of a flat ellipse on top, two strokes down and
// a hook at the foot.
inline constexpr ArcRecord QuarterRestArcs[] = {
    //  X     Y  Radius Aspect Start  End
    {0.5,  13,   2,     0.5,   270,   90},
    {1.1,  8.7,  1,     1,     135,  330},
};
inline constexpr LineRecord QuarterRestLines[] = {
    {0.5, 12, 2,   11},
    {2,   11, 0.4, 9.4},
};

// Eighth rest: one hook.
inline constexpr ArcRecord EighthRestArcs[] = {
    {1.5, 12,    1,     1,     120,  270},
};
inline constexpr LineRecord EighthRestLines[] = {
    {0, 9.5, 2.5, 12},
};

// Sixteenth rest: two hooks.
inline constexpr ArcRecord SixteenthRestArcs[] = {
    {1,   11.5,  1,     1,     135,  270},
    {2,   12.5,  1,     1,     120,  270},
};
inline constexpr LineRecord SixteenthRestLines[] = {
    {0, 9.5, 3, 12.5},
};

// Thirty-second rest: three hooks.
inline constexpr ArcRecord ThirtySecondRestArcs[] = {
    {0.5, 11,    1,     1,     135,  270},
    {1.5, 12,    1,     1,     135,  270},
    {2.5, 13,    1,     1,     120,  270},
};
inline constexpr LineRecord ThirtySecondRestLines[] = {
    {-0.3, 9.2, 3, 12.5},
};

// Four hooks, stepping 0.9 unit.
inline constexpr ArcRecord FourHookRestArcs[] = {
    {0,   10.5,  1,     1,     140,  270},
    {0.9, 11.4,  1,     1,     140,  270},
    {1.8, 12.3,  1,     1,     140,  270},
    {2.7, 13.2,  1,     1,     120,  270},
};
inline constexpr LineRecord FourHookRestLines[] = {
    {-1, 8.5, 3, 12.5},
};

struct RestGlyph {
  char16_t duration;  // the duration digit before "?"
  GlyphOutline outline;
  int16_t passes, passStepX, passStepY;  // on the printer
};

// Looked up in this order; the first digit that matches is drawn. "0" (written
// for grace notes) and "6" (the sixty-fourth) both get the four-hook rest.
inline constexpr RestGlyph Rests[] = {
    {u'1', {{}, WholeRestLines}, 3, 0, 1},
    {u'2', {{}, HalfRestLines}, 3, 0, 1},
    {u'4', {QuarterRestArcs, QuarterRestLines}, 2, 1, 1},
    {u'8', {EighthRestArcs, EighthRestLines}, 2, 1, 1},
    {u'7', {SixteenthRestArcs, SixteenthRestLines}, 2, 1, 1},
    {u'5', {ThirtySecondRestArcs, ThirtySecondRestLines}, 2, 1, 1},
    {u'0', {FourHookRestArcs, FourHookRestLines}, 2, 1, 1},
    {u'6', {FourHookRestArcs, FourHookRestLines}, 2, 1, 1},
};

}  // namespace ulvo::glyphs
