// A long piece on the screen at 300 % and a device pixel ratio of 2, where a
// page is 4763 x 6733 pixels (128 MB): a page painted from the calls kept as
// it scrolls into view, and the editor's window scrolled through all of the
// piece, its peak resident set as a counter (run it alone for that figure:
// bench/long_piece_memory.sh). The piece is the dense bench page written 46
// times over.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <fstream>
#include <string>

#include "BenchScores.h"
#include "app/MainWindow.h"
#include "app/Twips.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/PageGeometry.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo::bench {
namespace {

constexpr int Pages = 46;

Document LongPiece() {
  Document doc = LoadScore("dense");
  const std::u16string page = doc.ScoreText;
  for (int p = 1; p < Pages; ++p) doc.ScoreText += page;
  doc.Extension.PageLimit = false;
  doc.CursorPos = 0;
  return doc;
}

double PeakResidentMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// The piece drawn on a screen canvas at 300 % and ratio 2, with every page,
// in strips of 1024 rows as the window holds it.
struct LongPieceOnScreen {
  Document doc = LongPiece();
  ScreenCanvas canvas{page::CanvasWidth, page::CanvasHeight, 96 * 3, 2};
  QuietPlatform platform;
  Layout L{doc, canvas, platform};

  LongPieceOnScreen() {
    canvas.SetStripHeight(1024);
    DrawScore(L);
    canvas.SetPages(canvas.PagesDrawn());
    DrawScore(L);
  }
};

// One page of the piece brought into view: its strips painted and shown.
void PageScrolledIntoView(benchmark::State& state) {
  LongPieceOnScreen piece;
  ScreenCanvas& canvas = piece.canvas;
  const double scale = canvas.pixelsPerTwip();
  const int pageRows = static_cast<int>(page::CanvasHeight * scale);
  QImage screen(canvas.imageSize().width(), pageRows, QImage::Format_RGB32);
  QPainter painter(&screen);
  const auto show = [&](int page) {
    const int top = static_cast<int>(page::PageTop(page) * scale);
    const QRect area(0, top, screen.width(), pageRows);
    canvas.KeepAround(area);
    painter.resetTransform();
    painter.translate(0, -top);
    canvas.DrawArea(painter, area);
  };
  // The pictures of the shapes are made on the first pages shown.
  show(1);
  show(2);
  int page = 3;
  for (auto _ : state) {
    show(page);
    page = page % canvas.Pages() + 1;
  }
  state.counters["pages"] = canvas.Pages();
  state.counters["strips_kept"] = canvas.StripsKept();
}
BENCHMARK(PageScrolledIntoView)->Unit(benchmark::kMillisecond)->Iterations(20);

// What a frame costs as the window scrolls: the window 1280 x 1024 at a
// ratio of 2 shows 2560 x 2048 pixels of the page. Each frame moves the
// view by `step` rows and draws it; between frames, as the window does when
// idle, the strips beside the view are painted ahead (not timed: the frame
// is what the eye waits for). A glide moves a quarter of the view a frame,
// PageDown the whole view.
void ScrollFrame(benchmark::State& state) {
  const int step = static_cast<int>(state.range(0));
  LongPieceOnScreen piece;
  ScreenCanvas& canvas = piece.canvas;
  const QSize view(2560, 2048);
  QImage screen(view, QImage::Format_RGB32);
  QPainter painter(&screen);
  const int bottom = canvas.imageSize().height() - view.height();
  int top = 0;
  const auto show = [&] {
    const QRect area(QPoint(0, top), view);
    canvas.KeepAround(area);
    painter.resetTransform();
    painter.translate(0, -top);
    canvas.DrawArea(painter, area);
  };
  show();  // the pictures of the shapes made
  canvas.PaintAhead();
  for (auto _ : state) {
    top = top + step > bottom ? 0 : top + step;
    show();
    state.PauseTiming();
    canvas.PaintAhead();
    state.ResumeTiming();
  }
  state.counters["strips_kept"] = canvas.StripsKept();
}
BENCHMARK(ScrollFrame)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond)->Iterations(60);

// The window at 300 %, scrolled from the first page to the last a screenful
// at a time, each screenful painted.
void LongPieceInTheWindow(benchmark::State& state) {
  for (auto _ : state) {
    MainWindow window;
    window.platform().runDialog = [](QDialog&) { return 0; };  // the new piece's signatures as they are
    window.resize(1280, 1024);
    window.show();
    window.FirstActivation();
    window.document() = LongPiece();
    window.SetZoom(300);
    QScrollBar& bar = window.scrGezi();
    for (int value = 0;; value += bar.pageStep()) {
      bar.setValue(std::min(value, bar.maximum()));
      window.scroller().ScrollSetup();
      benchmark::DoNotOptimize(window.viewport().grab().cacheKey());
      if (value >= bar.maximum()) break;
    }
    state.counters["pages"] = window.canvas().Pages();
    state.counters["ratio"] = window.canvas().devicePixelRatio();
    state.counters["strips_kept"] = window.canvas().StripsKept();
  }
  state.counters["peak_MB"] = PeakResidentMB();
}
BENCHMARK(LongPieceInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ulvo::bench
