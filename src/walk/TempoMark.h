#pragma once
// A tempo as editions set it, "♩ = 120": a small note of the beat unit (the
// time signature's lower number) drawn with a head, a stem and its flags,
// then "= N" in the words' font. Used by the title block and by a change of
// usul above the staff.
#include "render/Layout.h"

namespace ulvo {

// Width of the mark at fontSize.
float TempoMarkWidth(int tempo, float fontSize);
// Draws the mark with the text's top at top, from x; the attributes it sets
// are put back.
void DrawTempoMark(Layout& L, float x, float top, int beatUnit, int tempo, float fontSize);

}  // namespace ulvo
