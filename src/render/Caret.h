#pragma once
#include <vector>

#include "render/Layout.h"

namespace ulvo {

// The line that shows the cursor for a caret reference point, and the
// reference point after the two rules that move it across a system break.
struct CaretLine {
  float x = 0;       // of the vertical line
  float top = 0;
  float bottom = 0;
  Caret caret;       // CaretX, CaretY as the rules leave them
};

// Where the caret line stands for the cursor position `cursor` of doc with
// the caret at `at`. Several cursor positions share one pen position where
// zero-width characters stand between tokens; the offset from CaretX tells
// them apart.
// systems: the systems of the layout in page order, for the rules that move
// the caret to a neighbouring one (none: at the fixed pitch).
CaretLine CaretLineAt(const Document& doc, int cursor, Caret at, const std::vector<SystemPlace>& systems = {});

// Draws (or, drawn again at the same place, erases) the red caret on the
// screen canvas in not-xor mode; nothing while printing. Then asks the
// scrolling to follow it.
void DrawCaret(Layout& L);

// The caret one system down or up, as the arrow keys move it: across a page
// boundary when pages grow (from the twelfth system of page k to the first of
// page k + 1 and back); with one page the arithmetic alone. Where systems
// (the layout's, in page order) hold the caret's system and a neighbour, the
// caret goes to that neighbour.
void CaretToNextSystem(Caret& caret, bool pagesGrow, const std::vector<SystemPlace>& systems = {});
void CaretToPreviousSystem(Caret& caret, bool pagesGrow, const std::vector<SystemPlace>& systems = {});
// The systems the caret places stand on, in page order.
std::vector<SystemPlace> SystemsOfPlaces(const std::vector<Caret>& places);
// The first system of the score: no system above it.
bool OnFirstSystem(const Caret& caret);

}  // namespace ulvo
