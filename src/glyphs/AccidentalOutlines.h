#pragma once
// The eight accidentals in the order of AccidentalSymbols ("$*#+=-bB"),
// designed round the reference height y 4 that PlaceOutline moves onto the
// note's staff position; x from the pen after the advance.
#include <span>

#include "glyphs/OutlineRecords.h"

namespace ulvo::glyphs {

// "$": three rising bars crossed by two vertical strokes.
inline constexpr LineRecord AccidentalLines1[] = {
    {0.5, 5,   2.5, 5.7},
    {0,   3.5, 3,   4.5},
    {0.5, 2.4, 2.5, 3},
    {1,   6.2, 1,   1.5},
    {2,   6.2, 2,   1.5},
};

// "*": three rising bars crossed by one vertical stroke.
inline constexpr LineRecord AccidentalLines2[] = {
    {0.5, 5,   2.5, 5.7},
    {0,   3.5, 3,   4.5},
    {0.5, 2.4, 2.5, 3},
    {1.5, 6.2, 1.5, 1.5},
};

// "#": the sharp, two rising bars and two vertical strokes.
inline constexpr LineRecord AccidentalLines3[] = {
    {0, 4.3, 3, 5.3},
    {0, 2.5, 3, 3.5},
    {1, 6.2, 1, 1.5},
    {2, 6.2, 2, 1.5},
};

// "+": two rising bars crossed by one vertical stroke.
inline constexpr LineRecord AccidentalLines4[] = {
    {0.5, 4.5, 2.5, 5.1},
    {0.5, 2.7, 2.5, 3.3},
    {1.5, 5.7, 1.5, 2},
};

// "=": the natural, left stroke going up, right stroke going down.
inline constexpr LineRecord AccidentalLines5[] = {
    {0.5, 4.2, 2.5, 4.8},
    {0.5, 2.8, 2.5, 3.4},
    {0.5, 6.2, 0.5, 2.8},
    {2.5, 4.8, 2.5, 1.5},
};

// The bowl of the three flats: an ellipse 2 high and 1.6 wide round
// (1.6, 4.4), touching the stem at x 0.8 (flats "b", "B") or 2.4 ("-").
inline constexpr double FlatBowlAspect = 1 / 0.8;

// "-": the mirrored flat, stem on the right, bowl from the stem over the top
// to the lower left.
inline constexpr ArcRecord AccidentalArcs6[] = {
    //  X    Y  Radius  Aspect        Start  End
    {1.6, 4.4,  1,      FlatBowlAspect,   0,  225},
};
inline constexpr LineRecord AccidentalLines6[] = {
    {2.4, 6.6, 2.4, 1.9},
    {1,   3.7, 2.4, 1.9},
};

// "b": the flat with a rising stroke across the top of the stem.
inline constexpr ArcRecord AccidentalArcs7[] = {
    {1.6, 4.4,  1,      FlatBowlAspect, 315,  180},
};
inline constexpr LineRecord AccidentalLines7[] = {
    {0.8, 6.8, 0.8, 1.9},
    {2.2, 3.7, 0.8, 1.9},
    {0,   6,   2.3, 6.6},
};

// "B": the flat, stem on the left, bowl from the lower right over the top.
inline constexpr ArcRecord AccidentalArcs8[] = {
    {1.6, 4.4,  1,      FlatBowlAspect, 315,  180},
};
inline constexpr LineRecord AccidentalLines8[] = {
    {0.8, 6.6, 0.8, 1.9},
    {2.2, 3.7, 0.8, 1.9},
};

// Row i - 1 holds accidental i.
inline constexpr GlyphOutline Accidentals[] = {
    {{}, AccidentalLines1},
    {{}, AccidentalLines2},
    {{}, AccidentalLines3},
    {{}, AccidentalLines4},
    {{}, AccidentalLines5},
    {AccidentalArcs6, AccidentalLines6},
    {AccidentalArcs7, AccidentalLines7},
    {AccidentalArcs8, AccidentalLines8},
};

}  // namespace ulvo::glyphs
