// The screen canvas stamps shapes it has drawn before from kept pictures:
// the pixels must be those of drawing each shape afresh.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "qtdraw/ScreenCanvas.h"

namespace ulvo {
namespace {

// The largest difference of any colour channel between two images.
int LargestDifference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  return most;
}

// Slanted lines, filled and open circles, arcs and ellipses, red and black,
// opaque text: each twice, the second time moved by whole and part pixels.
void DrawShapes(ScreenCanvas& c) {
  c.Clear();
  for (float dx : {0.0f, 1500.0f, 3007.0f}) {
    c.DrawWidth = 2;
    c.Line(300 + dx, 400, 700 + dx, 330);
    c.DrawWidth = 4;
    c.Line(300 + dx, 900, 1100 + dx, 1020);
    c.FillStyle = 0;
    c.FillColor = Black;
    c.DrawWidth = 2;
    c.Circle(500 + dx, 1400, 60);
    c.FillStyle = 1;
    c.Circle(800 + dx, 1400, 60, ScreenRed);
    c.DrawWidth = 1;
    c.Arc(700 + dx, 2200, 500, std::nullopt, 0.5235983333333333, 2.094393333333333);
    c.Arc(700 + dx, 2200, 500, ScreenRed, 3.665188333333333, 5.2359833333333325);
    c.Arc(700 + dx, 2600, 180, std::nullopt, 0, 3.14, 1.5);
    c.FontSize = 9;
    c.CurrentX = 400 + dx;
    c.CurrentY = 2900;
    c.Print(u"1. Hane");
  }
}

TEST(ReusedDrawing, StampedShapesGiveThePixelsOfFreshDrawing) {
  for (double ratio : {1.0, 2.0}) {
    ScreenCanvas fresh(5000, 3400, 96, ratio);
    fresh.ReuseDrawing(false);
    DrawShapes(fresh);

    ScreenCanvas reused(5000, 3400, 96, ratio);
    DrawShapes(reused);  // the pictures are made
    const QImage first = reused.image().copy();
    DrawShapes(reused);  // and stamped again
    EXPECT_EQ(reused.image(), first) << "ratio " << ratio;
    // Blending onto a picture first rounds a little differently: a few
    // levels of 255 on antialiased edges, never a shape out of place.
    EXPECT_LE(LargestDifference(reused.image(), fresh.image()), 16) << "ratio " << ratio;
    EXPECT_GT(reused.shapes()->size(), 0u);
  }
}

}  // namespace
}  // namespace ulvo
