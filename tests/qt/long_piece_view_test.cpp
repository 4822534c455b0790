// A long piece on the screen: the window holds pictures of the part in view
// only, and a part that scrolls into view shows the pixels a canvas that
// keeps the whole piece painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "app/MainWindow.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/PageGeometry.h"
#include "render/RecordingPage.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

// One 4/4 bar of quarters with a slur and an accidental.
constexpr std::u16string_view Bar = u"(4S4L)'#4T4d/";

std::u16string Piece(int bars) {
  std::u16string text;
  for (int b = 0; b < bars; ++b) text += Bar;
  return text;
}

// The pixels that differ (-1 for images of different sizes), with the first.
std::string Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int count = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) first = QPoint(x, y);
  return count == 0 ? "" : std::to_string(count) + " from " + std::to_string(first.x()) + "," + std::to_string(first.y());
}

// The same document drawn on a canvas that keeps every strip, with the caret
// or without.
QImage WholePainting(const Layout& from, const ScreenCanvas& like, int pages, bool caret) {
  Document copy = from.doc;
  ScreenCanvas whole(page::CanvasWidth, page::CanvasHeight, like.logicalDpi(), like.devicePixelRatio());
  whole.SetPages(pages);
  RecordingPlatform quiet;
  Layout L(copy, whole, quiet);
  L.widths = from.widths;
  L.options = from.options;
  DrawScore(L);
  return caret ? whole.Composed() : whole.image();
}

TEST(LongPieceView, ScrollingKeepsTheStripsInViewWithTheWholePaintingsPixels) {
  MainWindow window;
  window.platform().runDialog = [](QDialog&) { return 0; };  // the new piece's signatures as they are
  window.resize(800, 700);
  window.show();
  window.FirstActivation();
  Document& doc = window.document();
  doc.Extension.PageLimit = false;
  doc.ScoreText = Piece(500);
  doc.CursorPos = 3;
  window.SetZoom(100);  // drawn again, with every page
  ScreenCanvas& canvas = window.canvas();
  const int pages = canvas.Pages();
  ASSERT_GE(pages, 6);
  const QImage whole = WholePainting(window.layout(), canvas, pages, true);
  ASSERT_EQ(whole.size(), canvas.imageSize());

  QWidget& viewport = window.viewport();
  CanvasWidget& shown = window.picUlvo();
  // Strips of 1024 rows: those in view and one on either side.
  const int most = viewport.height() / 1024 + 2 + 2;
  QScrollBar& bar = window.scrGezi();
  const int steps = 12;
  for (int step = 0; step <= steps; ++step) {
    bar.setValue(bar.maximum() * step / steps);
    window.scroller().ScrollSetup();
    const QImage seen = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_LE(canvas.StripsKept(), most) << "step " << step;
    const QRect part = shown.geometry() & viewport.rect();
    ASSERT_FALSE(part.isEmpty());
    EXPECT_EQ(Differing(seen.copy(part), whole.copy(part.translated(-shown.pos()))), "") << "step " << step;
  }
}

TEST(LongPieceView, StripsLetGoArePaintedAgainAsTheyWere) {
  // Zoomed, at a device pixel ratio of 2: the rows stand at other places.
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    Document doc;
    doc.Extension.PageLimit = false;
    doc.TimeSignature = {4, 4};
    doc.ScoreText = Piece(90);
    ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, 96 * 1.5, ratio);
    canvas.SetStripHeight(500);
    RecordingPlatform quiet;
    Layout L(doc, canvas, quiet);
    DrawScore(L);
    canvas.SetPages(canvas.PagesDrawn());
    DrawScore(L);
    ASSERT_GE(canvas.Pages(), 2);
    const QImage whole = WholePainting(L, canvas, canvas.Pages(), false);

    const QSize window(canvas.imageSize().width(), 900);
    for (int top = 0; top < canvas.imageSize().height(); top += 700) {
      const QRect area(QPoint(0, top), window);
      canvas.KeepAround(area);
      QImage seen(window, QImage::Format_RGB32);
      QPainter painter(&seen);
      painter.translate(0, -top);
      canvas.DrawArea(painter, area);
      painter.end();
      EXPECT_LE(canvas.StripsKept(), 900 / 500 + 2 + 2) << "row " << top;
      const QRect inside = area & whole.rect();
      EXPECT_EQ(Differing(seen.copy(inside.translated(0, -top)), whole.copy(inside)), "") << "row " << top;
      // What the window does when idle: the strips beside the view painted
      // ahead, shown by the next step without painting.
      canvas.PaintAhead();
      const int strips = (canvas.imageSize().height() + 499) / 500;
      const int first = std::max(0, top / 500 - 1);
      const int last = std::min(strips - 1, area.bottom() / 500 + 1);
      EXPECT_EQ(canvas.StripsKept(), last - first + 1) << "row " << top;
      EXPECT_FALSE(canvas.PaintAhead());
    }
  }
}

}  // namespace
}  // namespace ulvo
