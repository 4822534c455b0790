#include "render/SmallSymbols.h"

#include "render/Ilerle.h"

namespace ulvo {

namespace {

constexpr float StaffTopAbove = 900;     // top staff line above the base line
constexpr float StaffBottomAbove = 420;  // bottom staff line
constexpr float RepeatDotRadius = 30.0f / 2;

enum class Bar { Thin, Thick };

void VerticalBar(Layout& L, Bar kind, float x) {
  DrawTarget& t = L.target();
  t.DrawWidth = kind == Bar::Thin ? L.widths.ThinWidth : static_cast<int16_t>(2 * L.widths.NoteWidth);
  t.Line(x, L.pen.PenY - StaffTopAbove, x, L.pen.PenY - StaffBottomAbove);
}

// The two dots of a repeat sign, in the two middle spaces.
void RepeatDots(Layout& L, float x) {
  DrawTarget& t = L.target();
  t.FillStyle = FillSolid;
  t.FillColor = Black;
  t.DrawWidth = L.widths.ThinWidth;
  t.Circle(x, L.pen.PenY - 600, RepeatDotRadius);
  t.Circle(x, L.pen.PenY - 720, RepeatDotRadius);
}

}  // namespace

void DrawBarLine(Layout& L, int16_t k) {
  Ilerle(L);
  const float x = L.pen.PenX;
  switch (k) {
    case 1:  // single
      VerticalBar(L, Bar::Thin, x + 60);
      break;
    case 2:  // double
      VerticalBar(L, Bar::Thin, x);
      VerticalBar(L, Bar::Thin, x + 60);
      break;
    case 3:  // start of a repeat
      VerticalBar(L, Bar::Thick, x);
      VerticalBar(L, Bar::Thin, x + 60);
      RepeatDots(L, x + 120);
      break;
    case 4:  // end of a repeat
      RepeatDots(L, x - 60);
      VerticalBar(L, Bar::Thin, x);
      VerticalBar(L, Bar::Thick, x + 60);
      break;
    case 5:  // final
      VerticalBar(L, Bar::Thin, x);
      VerticalBar(L, Bar::Thick, x + 60);
      break;
    default:
      break;
  }
}

// The dot sits 180 twips right of the head's centre and half a pitch step
// below it, so that a dot after a note on a line lies in the space below.
void DrawDot(Layout& L, int16_t q) {
  DrawTarget& t = L.target();
  t.FillStyle = FillSolid;
  t.FillColor = Black;
  t.DrawWidth = L.widths.NoteWidth;
  t.Circle(L.pen.PenX + 240, L.pen.PenY - (static_cast<float>(q) - 0.5f) * 60, 15);
  Ilerle(L);
}

void DrawSignBox(Layout& L, Colour colour) {
  if (L.IsPrinter()) return;
  DrawTarget& c = L.target();  // the screen canvas
  c.DrawWidth = 1;
  // The fill stays off after the box: the sign drawn next takes it, and its
  // dots are drawn as rings on the screen.
  c.FillStyle = FillTransparent;
  c.Line(L.pen.PenX, L.pen.PenY - 1260, L.pen.PenX + 120, L.pen.PenY - 960, colour, true);
}

}  // namespace ulvo
