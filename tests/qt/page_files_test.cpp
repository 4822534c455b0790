// The page files: an SVG page written by the core and a PNG page show the
// picture of the PDF page (each rasterised as a viewer would, compared within
// a pixel of antialiasing), and a PNG file keeps every pixel of its image.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

#include "commands/PrintScore.h"
#include "document/OutputFile.h"
#include "qtdraw/PageJobs.h"
#include "render/RecordingTarget.h"
#include "render/SvgTarget.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

// Beamed runs of every length, accidentals, dots, slurs, triplets, grace
// notes, a key signature of two entries, bracket texts, signs and repeats:
// every kind of drawing call, over three systems.
Document RichScore() {
  Document doc;
  doc.KeySignature.Last = 1;
  doc.KeySignature.Accidental = {8, 3};
  doc.KeySignature.Pitch = {11, 15};
  doc.TimeSignature = {2, 4};
  const std::u16string dense =
      u"(7S7L7T7d)'#5r5m5f5s7r7d/7L.5S(7F7M)'(8R8M8F3/$5d5T5L5S7F7S'*7L.5T/(5s5l5t5u)'-7s7f'(8m8r8d3/"
      u"=7T7d(7r.5m)'b5f5r5d5T7L/";
  const std::u16string brackets =
      u"{[1. Hane\"4S4L4T}][2. Hane\"4d4r4m/]\u00AB4S2?/[Miyan\"2L.4T/]\u00BB8?8T4d4r/[Son\"4m4f\u00A9/]"
      u"[3. (c)\"4T4L!]";
  doc.ScoreText = dense + brackets + dense;
  doc.UpdateLineSlots();
  return doc;
}

// The printed page drawn onto target, as a print run draws it.
void DrawPrinted(Document doc, DrawTarget& target) {
  RecordingTarget unusedScreen;
  Platform platform;
  Layout L(doc, unusedScreen, platform);
  DrawOnPrinter(L, target);
  DrawScore(L);
}

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Where two pictures of one page differ: pixels inked in one (darker than
// 96 of 255) with no pixel near them (within one pixel) darker than 224 in
// the other, counted both ways, and the ratio of their total ink.
struct Difference {
  long strayInk = 0;
  double inkRatio = 1;
};

long StrayInk(const QImage& a, const QImage& b) {
  long stray = 0;
  for (int y = 1; y + 1 < std::min(a.height(), b.height()); ++y)
    for (int x = 1; x + 1 < std::min(a.width(), b.width()); ++x) {
      if (a.constScanLine(y)[x] >= 96) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = b.constScanLine(y + dy)[x + dx] < 224;
      if (!near) ++stray;
    }
  return stray;
}

double Ink(const QImage& image) {
  double ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - image.constScanLine(y)[x];
  return ink;
}

Difference Compare(const QString& first, const QString& second) {
  const QImage a = QImage(first).convertToFormat(QImage::Format_Grayscale8);
  const QImage b = QImage(second).convertToFormat(QImage::Format_Grayscale8);
  EXPECT_FALSE(a.isNull()) << first.toStdString();
  // A4 as PDF has it (595 by 842 points) and by millimetres: a pixel apart.
  EXPECT_LE(std::abs(a.width() - b.width()) + std::abs(a.height() - b.height()), 1);
  return {StrayInk(a, b) + StrayInk(b, a), Ink(b) / Ink(a)};
}

constexpr int Dpi = 200;

class PageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    if (!Shell("command -v pdftoppm") || !Shell("command -v rsvg-convert"))
      GTEST_SKIP() << "pdftoppm (poppler-utils) or rsvg-convert (librsvg2-bin) is missing";
    // The PDF page, as poppler shows it.
    std::string error;
    std::unique_ptr<PrintJob> pdf = MakeFileJob(Path("page.pdf"), PageFormat::Pdf, Dpi, error);
    ASSERT_TRUE(pdf) << error;
    DrawPrinted(RichScore(), pdf->Target());
    ASSERT_TRUE(pdf->EndDocument(error)) << error;
    ASSERT_TRUE(Shell("pdftoppm -r " + std::to_string(Dpi) + " -singlefile -png " + Path("page.pdf") + " " +
                    Path("pdf")));
  }
  std::string Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)).toStdString(); }

  QTemporaryDir folder_;
};

// A picture of the same page allows a little stray ink at the edges of
// antialiased shapes and text (the two libraries hint glyphs differently);
// a shape out of place, missing or of another width gives hundreds.
constexpr long MostStrayInk = 60;

TEST_F(PageFilesTest, TheSvgPageShowsThePdfPage) {
  SvgTarget svg;
  DrawPrinted(RichScore(), svg);
  std::string error;
  ASSERT_TRUE(WriteOutputFile(Path("page.svg"), svg.Document(), error)) << error;
  ASSERT_TRUE(Shell("rsvg-convert -d " + std::to_string(Dpi) + " -p " + std::to_string(Dpi) + " -b white -o " +
                  Path("svg.png") + " " + Path("page.svg")));
  const Difference d = Compare(QString::fromStdString(Path("pdf.png")), QString::fromStdString(Path("svg.png")));
  EXPECT_LE(d.strayInk, MostStrayInk);
  EXPECT_NEAR(d.inkRatio, 1.0, 0.05);
}

TEST_F(PageFilesTest, ThePngPageShowsThePdfPage) {
  std::string error;
  std::unique_ptr<PrintJob> png = MakeFileJob(Path("page.png"), PageFormat::Png, Dpi, error);
  ASSERT_TRUE(png) << error;
  DrawPrinted(RichScore(), png->Target());
  ASSERT_TRUE(png->EndDocument(error)) << error;
  const Difference d = Compare(QString::fromStdString(Path("pdf.png")), QString::fromStdString(Path("page.png")));
  EXPECT_LE(d.strayInk, MostStrayInk);
  EXPECT_NEAR(d.inkRatio, 1.0, 0.05);
}

// Pictures written as PNG read back pixel for pixel: a page in shades of grey
// (written with one byte a pixel) and one with the screen's red marks.
TEST(PngFile, KeepsEveryPixel) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage grey(300, 200, QImage::Format_RGB32);
  grey.setDotsPerMeterX(5906);
  grey.setDotsPerMeterY(5906);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) grey.setPixel(x, y, qRgb((x + y) % 256, (x + y) % 256, (x + y) % 256));
  QImage red = grey.copy();
  red.setPixel(17, 33, qRgb(250, 0, 0));
  red.setPixel(299, 199, qRgb(128, 128, 129));
  for (const QImage& image : {grey, red}) {
    const std::string path = folder.filePath(QStringLiteral("picture.png")).toStdString();
    std::string error;
    ASSERT_TRUE(WritePageImage(path, PageFormat::Png, image, 96, error)) << error;
    const QImage read(QString::fromStdString(path));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(read.dotsPerMeterX(), 5906);  // 150 DPI, as the image says
  }
}

}  // namespace
}  // namespace ulvo
