// The whole page drawn onto the screen canvas image, as every keystroke
// does: at 96 DPI, and at a device pixel ratio of 2 (four times the pixels).
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/DrawScore.h"
#include "render/PageGeometry.h"

namespace ulvo::bench {
namespace {

void PageOnScreen(benchmark::State& state, const char* score, double devicePixelRatio) {
  Document doc = LoadScore(score);
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, 96, devicePixelRatio);
  QuietPlatform platform;
  Layout L(doc, canvas, platform);
  for (auto _ : state) {
    DrawScore(L);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  if (L.walk.PageFull) state.SkipWithError("the score does not fit on the page");
}

BENCHMARK_CAPTURE(PageOnScreen, dense_96dpi, "dense", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, quarters_96dpi, "quarters", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, brackets_96dpi, "brackets", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, dense_ratio2, "dense", 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, quarters_ratio2, "quarters", 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageOnScreen, brackets_ratio2, "brackets", 2.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvo::bench
