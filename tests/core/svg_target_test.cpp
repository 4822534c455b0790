// The SVG page: what each drawing call becomes (short path data in twips,
// shapes of one colour collected by width and fill, the order between
// colours kept), and a document that an SVG 1.1 validator accepts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "render/SvgTarget.h"

namespace ulvo {
namespace {

// The elements after the white sheet, without the closing tag.
std::string Body(SvgTarget& t) {
  const std::string doc = t.Document();
  const std::string sheet = "fill=\"#fff\" stroke=\"none\"/>\n";
  const std::size_t from = doc.find(sheet);
  EXPECT_NE(from, std::string::npos);
  const std::size_t body = from + sheet.size();
  return doc.substr(body, doc.size() - body - std::string("</svg>\n").size());
}

TEST(SvgTarget, EachCallBecomesShortPathDataOrAnElement) {
  struct Case {
    const char* what;
    std::function<void(SvgTarget&)> draw;
    std::string body;
  };
  const Case cases[] = {
      {"staff lines, printer width 3",
       [](SvgTarget& t) {
         t.DrawWidth = 3;
         t.Line(720, 1980, 11040, 1980);
         t.Line(720, 1860, 11040, 1860);
       },
       "<path stroke-width=\"7.2\" d=\"M720 1980h10320M720 1860h10320\"/>\n"},
      {"a line that starts where the last ended continues it; a near one is a relative move",
       [](SvgTarget& t) {
         t.Line(0, 0, 100, 0);
         t.Line(100, 0, 100, 50);
         t.Line(110, 60, 0, 0);
       },
       "<path stroke-width=\"2.4\" d=\"M0 0h100v50m10 10l-110-60\"/>\n"},
      {"tenths of a twip, no leading zero, minus signs as separators",
       [](SvgTarget& t) {
         t.DrawWidth = 8;
         t.Line(10.25f, 20, 30, 40.04f);
         t.Line(1000.5f, 0, 1000, -0.5f);
       },
       "<path stroke-width=\"19.2\" d=\"M10.3 20l19.7 20M1000.5 0l-.5-.5\"/>\n"},
      {"arcs counter-clockwise as seen; equal angles draw the whole curve in two halves",
       [](SvgTarget& t) {
         t.DrawWidth = 5;
         t.Arc(100, 200, 60, std::nullopt, 0, 3.14159265358979);
         t.Arc(500, 200, 60, std::nullopt, 1, 1, 0.5);
       },
       "<path stroke-width=\"12\" d=\"M160 200a60 60 0 0 0-120 0m492.4-25.2a60 30 0 0 0-64.8 50.4"
       "a60 30 0 0 0 64.8-50.4\"/>\n"},
      {"filled circles are circle elements; open ones path data",
       [](SvgTarget& t) {
         t.DrawWidth = 8;
         t.FillStyle = 0;
         t.Circle(1500, 1860, 60);
         t.Circle(1740, 1800, 60);
         t.FillStyle = 1;
         t.Circle(100, 100, 50);
       },
       "<g stroke-width=\"19.2\" fill=\"#000\"><circle cx=\"1500\" cy=\"1860\" r=\"60\"/>"
       "<circle cx=\"1740\" cy=\"1800\" r=\"60\"/></g>\n"
       "<path stroke-width=\"19.2\" d=\"M150 100a50 50 0 0 0-100 0a50 50 0 0 0 100 0\"/>\n"},
      {"boxes",
       [](SvgTarget& t) { t.Line(0, 0, 120, 300, std::nullopt, true); },
       "<path stroke-width=\"2.4\" d=\"M0 0h120v300h-120z\"/>\n"},
      {"text by its base line, blanks kept, markup escaped",
       [](SvgTarget& t) {
         t.FontSize = 11;
         t.CurrentX = 1140;
         t.CurrentY = 1500;
         t.Print(u" 3");
         t.CurrentY = 1740;
         t.Print(u"a<b&c\u0001ş");
       },
       "<g stroke=\"none\" fill=\"#000\" font-size=\"220\"><text x=\"1140\" y=\"1704.2\"> 3</text>"
       "<text x=\"1140\" y=\"1944.2\">a&lt;b&amp;c\uFFFD\u015F</text></g>\n"},
      {"one colour: widths collected whatever their order",
       [](SvgTarget& t) {
         for (int16_t w : {3, 8, 3, 8}) {
           t.DrawWidth = w;
           t.Line(0, w, 10, w);
         }
       },
       "<path stroke-width=\"7.2\" d=\"M0 3h10M0 3h10\"/>\n<path stroke-width=\"19.2\" d=\"M0 8h10M0 8h10\"/>\n"},
      {"another colour keeps the order of painting",
       [](SvgTarget& t) {
         t.Line(0, 0, 10, 0);
         t.Line(0, 5, 10, 5, ScreenRed);
         t.Line(0, 10, 10, 10);
       },
       "<path stroke-width=\"2.4\" d=\"M0 0h10\"/>\n<path stroke=\"#fa0000\" stroke-width=\"2.4\" d=\"M0 5h10\"/>\n"
       "<path stroke-width=\"2.4\" d=\"M0 10h10\"/>\n"},
      {"opaque text stands on a box of the background",
       [](SvgTarget& t) {
         t.FontTransparent = false;
         t.FontSize = 10;
         t.Print(u"AV");
       },
       "<path stroke=\"none\" fill=\"#fff\" d=\"M0 0h260.8v232.8h-260.8z\"/>\n"
       "<g stroke=\"none\" fill=\"#000\" font-size=\"200\"><text x=\"0\" y=\"185.6\">AV</text></g>\n"},
      {"clear drops everything drawn before",
       [](SvgTarget& t) {
         t.Line(0, 0, 10, 0);
         t.Clear();
         t.Line(5, 5, 5, 10);
       },
       "<path stroke-width=\"2.4\" d=\"M5 5v5\"/>\n"},
  };
  for (const Case& c : cases) {
    SvgTarget t;
    c.draw(t);
    EXPECT_EQ(Body(t), c.body) << c.what;
  }
}

// The SVG 1.1 document type as Debian's w3c-sgml-lib installs it.
constexpr const char* Svg11Dtd = "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd";

TEST(SvgTarget, TheDocumentIsValidSvg11) {
  if (!std::filesystem::exists(Svg11Dtd) || std::system("command -v xmllint >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xmllint or the SVG 1.1 DTD (w3c-sgml-lib) is missing";
  SvgTarget t;
  t.DrawWidth = 3;
  t.Line(720, 1980, 11040, 1980);
  t.FillStyle = 0;
  t.Circle(1500, 1860, 60);
  t.FillStyle = 1;
  t.Arc(900, 1860, 120, ScreenRed, 3.14, 6.28);
  t.Line(10, 10, 50, 50, std::nullopt, true);
  t.FontTransparent = false;
  t.CurrentX = 1320;
  t.CurrentY = 1200;
  t.Print(u"1. Hane <&> \"ş\"");
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "ulvo_svg_target_test.svg";
  std::ofstream(file) << t.Document();
  const std::string command = std::string("xmllint --noout --nonet --dtdvalid ") + Svg11Dtd + " " + file.string();
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace ulvo
