#pragma once
// The page as an SVG 1.1 document, written without any toolkit: the drawing
// target draws as a printer does (text without a background box, the paper
// line widths of a 600 DPI printer) and keeps the drawing as path data in
// twips, the page's own unit. Shapes of one colour are collected by their
// stroke width and fill into a few long paths: on paper everything is ink,
// and for shapes of a single opaque colour the order of painting does not
// change the picture. A shape of another colour first writes out what has
// been collected, so that the order between colours is kept.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DrawTarget.h"

namespace ulvo {

// The sheet in twips: A4 as PDF pages have it, 595 by 842 points.
struct Paper {
  float width = 11900;
  float height = 16840;
};

class SvgTarget : public DrawTarget {
 public:
  explicit SvgTarget(Paper paper = {});

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) override;
  void Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
           double aspect = 1) override;
  void Print(std::u16string_view text) override;
  float TextWidth(std::u16string_view text) override;
  void Clear() override;

  // The whole document: the white sheet and everything drawn on it.
  std::string Document();

  // Twips of a line DrawWidth wide: the width of that many dots of a 600 DPI
  // printer, at least one dot.
  static double StrokeTwips(int16_t drawWidth);

 private:
  // What shapes of one element share: how they are painted and their kind.
  struct Style {
    enum class Kind : uint8_t { Path, Circles, Text } kind = Kind::Path;
    Colour stroke = 0;       // Path, Circles
    int16_t width = 0;       // DrawWidth
    bool filled = false;
    Colour fill = 0;         // fill colour, or the text's colour
    float fontSize = 0;      // Text
    bool operator==(const Style&) const = default;
  };
  // One element being collected: its style and its content so far (path
  // data, or circle and text elements). The pen point is where the path
  // data last ended, in tenths of a twip.
  struct Group {
    Style style;
    std::string body;
    int64_t penX = 0, penY = 0;
    bool pen = false;
  };

  Group& GroupFor(const Style& style, Colour colour);
  // Path data: a move to (x, y) unless the path already ends there.
  void MoveTo(Group& g, int64_t x, int64_t y);
  void LineTo(Group& g, int64_t x, int64_t y);
  void ArcTo(Group& g, double a, double b, bool large, int64_t x, int64_t y);
  void Rectangle(Group& g, float x1, float y1, float x2, float y2);
  // Writes out the groups collected so far, in the order they were begun.
  void Flush();

  Paper paper_;
  Colour inkColour_ = 0;  // the one colour of all groups being collected
  std::vector<Group> groups_;
  std::size_t last_ = 0;  // the group used last: most calls go to it again
  std::string written_;   // elements already written out
};

}  // namespace ulvo
