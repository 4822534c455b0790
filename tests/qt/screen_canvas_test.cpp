// The Qt screen canvas: not-xor drawing, arcs and ellipses in pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "qtdraw/ScreenCanvas.h"

namespace ulvo {
namespace {

bool Dark(const QImage& image, double x, double y) {
  // Any pixel within one pixel of (x, y) that is not white.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const int px = static_cast<int>(std::lround(x)) + dx;
      const int py = static_cast<int>(std::lround(y)) + dy;
      if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
      if (QColor(image.pixel(px, py)).lightness() < 128) return true;
    }
  return false;
}

TEST(ScreenCanvas, NotXorLineDrawnTwiceRestoresThePageWhateverWasDrawnBetween) {
  ScreenCanvas canvas(6000, 6000);
  canvas.Clear();
  canvas.DrawWidth = 2;
  canvas.Line(100, 1500, 5000, 1500);
  canvas.FillStyle = 0;
  canvas.Circle(1500, 1500, 300);
  const QImage before = canvas.image().copy();

  const auto notXor = [&canvas] {
    canvas.DrawMode = DrawModeNotXor;
    canvas.ForeColor = ScreenRed;
    canvas.DrawWidth = 1;
    canvas.Line(1680, 180, 1680, 2400);
    canvas.DrawMode = DrawModeCopy;
    canvas.ForeColor = Black;
  };
  notXor();
  const QImage shown = canvas.Composed();
  EXPECT_NE(shown, before);
  // Red over white, cyan (its inverse) over the black line.
  EXPECT_EQ(QColor(shown.pixel(112, 50)), QColor(250, 0, 0));
  EXPECT_EQ(QColor(shown.pixel(112, 100)), QColor(5, 255, 255));

  // The page is drawn over where the line stands, as a staff line drawn
  // after the caret: drawn again, the line still goes and the page stays.
  canvas.DrawWidth = 1;
  canvas.Line(100, 750, 5000, 750);
  const QImage drawnOver = canvas.image().copy();
  notXor();
  EXPECT_EQ(canvas.Composed(), drawnOver);
  EXPECT_NE(drawnOver, before);
}

TEST(ScreenCanvas, ArcRunsCounterClockwiseBetweenItsAngles) {
  ScreenCanvas canvas(6000, 6000);  // 96 DPI: 15 twips a pixel
  canvas.antialias = false;
  canvas.Clear();
  canvas.DrawWidth = 1;
  // Quarter arc from 0 (east) to pi/2 (north, up on the page).
  canvas.Arc(3000, 3000, 1440, std::nullopt, 0, 1.570795);
  const QImage& img = canvas.image();
  const double cx = 200, cy = 200, r = 96;
  EXPECT_TRUE(Dark(img, cx + r, cy));                              // start, east
  EXPECT_TRUE(Dark(img, cx, cy - r));                              // end, north
  EXPECT_TRUE(Dark(img, cx + r * std::cos(0.785), cy - r * std::sin(0.785)));
  EXPECT_FALSE(Dark(img, cx, cy + r));                             // south: not drawn
  EXPECT_FALSE(Dark(img, cx - r, cy));                             // west: not drawn
}

TEST(ScreenCanvas, ArcPassingZeroAndEllipseExtents) {
  ScreenCanvas canvas(6000, 6000);
  canvas.antialias = false;
  canvas.Clear();
  canvas.DrawWidth = 1;
  // From 315 degrees to 180 degrees: through east and north, not south.
  canvas.Arc(3000, 3000, 1440, std::nullopt, 315 * 3.14159 / 180, 3.14159);
  const QImage& img = canvas.image();
  EXPECT_TRUE(Dark(img, 296, 200));
  EXPECT_TRUE(Dark(img, 200, 104));
  EXPECT_TRUE(Dark(img, 104, 200));
  EXPECT_FALSE(Dark(img, 200, 296));

  // A whole ellipse (equal angles) of radius 1440 and aspect 1.25: 1152 twips
  // wide each side, 1440 high.
  ScreenCanvas e(6000, 6000);
  e.antialias = false;
  e.Clear();
  e.DrawWidth = 1;
  e.Arc(3000, 3000, 1440, std::nullopt, 0, 0, 1.25);
  const QImage& ei = e.image();
  EXPECT_TRUE(Dark(ei, 200 + 1152 / 15.0, 200));
  EXPECT_TRUE(Dark(ei, 200 - 1152 / 15.0, 200));
  EXPECT_TRUE(Dark(ei, 200, 200 - 96));
  EXPECT_TRUE(Dark(ei, 200, 200 + 96));
  EXPECT_FALSE(Dark(ei, 200 + 96, 200));  // not as wide as it is high
}

TEST(ScreenCanvas, OpaqueTextHidesWhatIsUnderIt) {
  ScreenCanvas canvas(6000, 3000);
  canvas.Clear();
  canvas.DrawWidth = 1;
  canvas.Line(0, 1600, 6000, 1600);
  canvas.FontSize = 11;
  canvas.CurrentX = 1000;
  canvas.CurrentY = 1500;
  const float width = canvas.TextWidth(u" 4");
  EXPECT_GT(width, 100);
  EXPECT_LT(width, 400);
  canvas.Print(u" ");  // a blank: only its background box
  EXPECT_FALSE(Dark(canvas.image(), 1030 / 15.0, 1600 / 15.0));
  EXPECT_TRUE(Dark(canvas.image(), 3000 / 15.0, 1600 / 15.0));
}

}  // namespace
}  // namespace ulvo

namespace ulvo {
namespace {

// A drawing in which the first and the last call changed, both at the top
// of the page, and the calls between them, lower down, stayed as they were
// (as a note typed at the end of a system changes its lyrics drawn later):
// only the top is painted again, and the image is the one a whole painting
// gives.
TEST(ScreenCanvas, ARedrawPaintsOnlyTheCallsThatChanged) {
  const auto draw = [](ScreenCanvas& canvas, float firstX, float lastX) {
    canvas.Clear();
    canvas.DrawWidth = 2;
    canvas.Line(firstX, 300, firstX + 600, 300);
    for (int row = 1; row <= 8; ++row) canvas.Line(300, 300.0f + row * 600, 5000, 300.0f + row * 600);
    canvas.Line(lastX, 450, lastX + 600, 450);
  };
  ScreenCanvas canvas(6000, 6000);
  draw(canvas, 300, 300);
  canvas.Flush();
  draw(canvas, 2400, 3600);
  const QRect changed = canvas.Flush();
  // 15 twips a pixel.
  EXPECT_TRUE(changed.contains(QPoint(2400 / 15, 300 / 15)));
  EXPECT_TRUE(changed.contains(QPoint(3600 / 15, 450 / 15)));
  EXPECT_LT(changed.bottom(), 900 / 15) << "the unchanged lines were painted again";
  ScreenCanvas fresh(6000, 6000);
  draw(fresh, 2400, 3600);
  EXPECT_EQ(canvas.image(), fresh.image());
}

}  // namespace
}  // namespace ulvo
