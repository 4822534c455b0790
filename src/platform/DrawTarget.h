#pragma once
// The one surface all score drawing goes to: the screen canvas, the printer
// (or a PDF, SVG or PNG page), or a recording target. Coordinates are twips,
// x to the right and y downwards from the page's top-left corner. Attributes
// are plain fields that persist until changed, as on a drawing device.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ulvo {

using Colour = uint32_t;  // 0x00BBGGRR
inline constexpr Colour Black = 0;
inline constexpr Colour ScreenRed = 250;  // marks shown on the screen only
inline constexpr Colour White = 0xFFFFFF;

inline constexpr int16_t DrawModeCopy = 13;
inline constexpr int16_t DrawModeNotXor = 10;

// The values of FillStyle: closed shapes filled with FillColor, or only
// outlined.
inline constexpr int16_t FillSolid = 0;
inline constexpr int16_t FillTransparent = 1;

class DrawTarget {
 public:
  virtual ~DrawTarget() = default;

  Colour ForeColor = Black;
  int16_t FillStyle = FillTransparent;  // FillSolid or FillTransparent
  Colour FillColor = Black;
  int16_t DrawWidth = 1;  // in device pixels of the target
  int16_t DrawMode = DrawModeCopy;
  float FontSize = 9;  // points
  float CurrentX = 0;
  float CurrentY = 0;
  bool FontTransparent = false;
  Colour BackColor = White;

  // A line, or with box the outline (per FillStyle, filled) of the rectangle.
  virtual void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
                    bool box = false) = 0;
  // A full circle, outline in DrawWidth, interior per FillStyle and FillColor.
  virtual void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) = 0;
  // The arc from start to end (radians, counter-clockwise as seen on the page:
  // angle a is the point (x + r cos a, y - r sin a)), never filled. With equal
  // angles the whole curve. With an aspect other than 1 an ellipse: radius is
  // the larger semi-axis, aspect = vertical / horizontal semi-axis, and angle t
  // is the point (x + a cos t, y - b sin t).
  virtual void Arc(float x, float y, float radius, std::optional<Colour> colour, double start,
                   double end, double aspect = 1) = 0;
  // Text with its top-left corner at (CurrentX, CurrentY), at FontSize.
  virtual void Print(std::u16string_view text) = 0;
  // Width in twips that text takes at the current FontSize.
  virtual float TextWidth(std::u16string_view text) = 0;
  // Removes all drawing: the surface shows BackColor only.
  virtual void Clear() = 0;
  // The page (1, 2, ...) the following calls draw on; y stays local to the
  // page. A score of one page never leaves page 1. A target that holds one
  // page only ignores it.
  virtual void SetPage(int /*page*/) {}
};

// A number as text output writes it: a blank in the sign position, then the
// digits (4 is " 4", -1 is "-1").
std::u16string NumberText(int value);

// Text with its top-left corner at (x, y) at size points.
inline void PrintAt(DrawTarget& t, float x, float y, float size, std::u16string_view text) {
  t.FontSize = size;
  t.CurrentX = x;
  t.CurrentY = y;
  t.Print(text);
}

// The two semi-axes (horizontal a, vertical b) of a curve of the given radius
// and aspect: radius is the larger of the two.
struct SemiAxes {
  double a, b;
};
SemiAxes EllipseAxes(double radius, double aspect);
// How far an arc from start to end runs counter-clockwise, in (0, 2 pi]:
// equal angles give the whole curve.
double ArcSpan(double start, double end);

}  // namespace ulvo
