// The whole page drawn onto the screen canvas image, as every keystroke
// does: at 96 DPI, and at a device pixel ratio of 2 (four times the pixels).
// The canvas keeps a picture of every shape it has drawn; the "cold" runs
// drop them before each page, as on the first drawing of a page just opened.
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "qtdraw/ScreenCanvas.h"
#include "walk/DrawScore.h"
#include "render/PageGeometry.h"

namespace ulvo::bench {
namespace {

void PageOnScreen(benchmark::State& state, const char* score, double devicePixelRatio, bool cold) {
  Document doc = LoadScore(score);
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, 96, devicePixelRatio);
  QuietPlatform platform;
  Layout L(doc, canvas, platform);
  for (auto _ : state) {
    if (cold) canvas.shapes()->Forget();
    canvas.PaintAllAgain();  // every system painted, as when all of them move
    DrawScore(L);
    benchmark::DoNotOptimize(canvas.Flush());
  }
  if (L.walk.PageFull) state.SkipWithError("the score does not fit on the page");
  state.counters["kept_kB"] = static_cast<double>(canvas.shapes()->bytes()) / 1024;
}

BENCHMARK_CAPTURE(PageOnScreen, dense_96dpi, "dense", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, quarters_96dpi, "quarters", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, brackets_96dpi, "brackets", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, dense_ratio2, "dense", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, quarters_ratio2, "quarters", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, brackets_ratio2, "brackets", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, dense_96dpi_cold, "dense", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, quarters_96dpi_cold, "quarters", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, brackets_96dpi_cold, "brackets", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, dense_ratio2_cold, "dense", 2.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, quarters_ratio2_cold, "quarters", 2.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, brackets_ratio2_cold, "brackets", 2.0, true)->Unit(benchmark::kMillisecond);


}  // namespace
}  // namespace ulvo::bench
