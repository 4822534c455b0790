// The recording target keeps every call in order, in the trace format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <random>

#include "platform/DrawTarget.h"
#include "render/RecordingTarget.h"

namespace ulvo {
namespace {

TEST(RecordingTarget, RecordsCallsInOrderWithTheAttributesInForce) {
  RecordingTarget t;
  t.Clear();
  t.DrawWidth = 2;
  t.Line(1500, 1860, 1560, 1440);
  t.ForeColor = ScreenRed;
  t.DrawMode = DrawModeNotXor;
  t.Line(10, 20, 10, 30);
  t.DrawMode = DrawModeCopy;
  t.ForeColor = Black;
  t.FillStyle = 0;
  t.Circle(1500, 1860, 60);
  t.FillStyle = 1;
  t.Circle(1, 2, 3, ScreenRed);
  t.DrawWidth = 1;
  t.Line(0, 0, 120, 300, ScreenRed, true);
  t.Arc(100, 200, 60, std::nullopt, 1.570795, 3.14159);
  t.Arc(100, 200, 60, std::nullopt, 0.5235983333333333, 2.094393333333333, 1.25);
  t.FontSize = 11;
  t.CurrentX = 1140;
  t.CurrentY = 1740;
  t.Print(u" 4");
  t.RecordBeep();
  t.RecordMessage(u"L\u00FCtfen \"x\"");
  const std::vector<std::string> expected = {
      "clear",
      "line 1500 1860 1560 1440 2 0",
      "line 10 20 10 30 2 250 notxor",
      "circle 1500 1860 60 2 0 0",
      "circle 1 2 3 2 250 -",
      "box 0 0 120 300 1 250",
      "arc 100 200 60 1.5708 3.1416 1 1 0",
      "arc 100 200 60 0.5236 2.0944 1.25 1 0",
      "text 1140 1740 11 \" 4\"",
      "beep",
      "message \"L\u00fctfen \\\"x\\\"\"",
  };
  EXPECT_EQ(t.TraceLines(), expected);
}

TEST(TraceNumber, WritesPlainDecimals) {
  EXPECT_EQ(TraceNumber(0), "0");
  EXPECT_EQ(TraceNumber(-0.0), "0");
  EXPECT_EQ(TraceNumber(-0.00001), "0");
  EXPECT_EQ(TraceNumber(1860), "1860");
  EXPECT_EQ(TraceNumber(-930.5), "-930.5");
  EXPECT_EQ(TraceNumber(0.12345), "0.1235");
  EXPECT_EQ(TraceNumber(2.5e6), "2500000");
}

// The digits are built without a formatted print; they must be the bytes the
// formatted print gave, for page coordinates, radians, halves of the fourth
// decimal and numbers too large to count in ten-thousandths.
TEST(TraceNumber, WritesTheBytesOfTheFormattedPrint) {
  const auto printed = [](double value) {
    double rounded = std::round(value * 10000.0) / 10000.0;
    if (rounded == 0) rounded = 0;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.4f", rounded);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? std::string("0") : s;
  };
  std::vector<double> values = {0.00005, -0.00005, 0.00015, 1.00005, 3.14159, -3.14159 / 2, 0.9999951,
                                99999.99995, 1e14 + 0.5, -1e15, 1e20, 123456789012.3456, 1.0 / 3};
  std::mt19937_64 random(18);
  std::uniform_real_distribution<double> page(-20000, 20000);
  std::uniform_real_distribution<double> angle(-7, 7);
  for (int k = 0; k < 20000; ++k) {
    values.push_back(static_cast<float>(page(random)));
    values.push_back(angle(random));
    values.push_back(std::ldexp(static_cast<double>(k), -4) - 600);
  }
  for (double v : values) ASSERT_EQ(TraceNumber(v), printed(v)) << std::setprecision(17) << v;
  EXPECT_EQ(TraceNumber(std::numeric_limits<double>::infinity()), "inf");
}

TEST(NumberText, HasASignPosition) {
  EXPECT_EQ(NumberText(4), u" 4");
  EXPECT_EQ(NumberText(11), u" 11");
  EXPECT_EQ(NumberText(-1), u"-1");
  EXPECT_EQ(NumberText(0), u" 0");
}

TEST(EllipseAxes, RadiusIsTheLargerSemiAxis) {
  auto tall = EllipseAxes(1, 1.25);  // 2 units high, 1.6 wide
  EXPECT_DOUBLE_EQ(tall.a * 2, 1.6);
  EXPECT_DOUBLE_EQ(tall.b * 2, 2);
  auto wide = EllipseAxes(2, 0.5);  // 4 wide, 2 high
  EXPECT_DOUBLE_EQ(wide.a * 2, 4);
  EXPECT_DOUBLE_EQ(wide.b * 2, 2);
}

}  // namespace
}  // namespace ulvo
