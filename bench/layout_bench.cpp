// The layout walk alone: the whole page drawn onto the recording target,
// which only notes each call. A quarter, half and whole page show how the
// time grows with the score. Then its two halves apart: LayOut (the page as
// data and paint items) and Paint of that layout onto the recording target.
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "render/PageLayout.h"
#include "render/RecordingTarget.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo::bench {
namespace {

void LayoutOnRecording(benchmark::State& state, const char* score, double fraction) {
  Document doc = LoadScore(score);
  doc.ScoreText = FirstPart(doc.ScoreText, fraction);
  doc.CursorPos = doc.Length();
  RecordingTarget screen;
  QuietPlatform platform;
  Layout L(doc, screen, platform);
  for (auto _ : state) {
    screen.calls.clear();
    DrawScore(L);
    benchmark::DoNotOptimize(screen.calls.data());
  }
  if (L.walk.PageFull) state.SkipWithError("the score does not fit on the page");
  state.counters["calls"] = static_cast<double>(screen.calls.size());
  state.counters["chars"] = static_cast<double>(doc.Length());
}

Document BenchDocument(const char* score) {
  Document doc = LoadScore(score);
  doc.CursorPos = doc.Length();
  return doc;
}

void LayOutAlone(benchmark::State& state, const char* score) {
  const Document doc = BenchDocument(score);
  const LayoutOptions options;
  std::size_t items = 0;
  for (auto _ : state) {
    const PageLayout page = LayOut(doc, options);
    items = page.items.size();
    benchmark::DoNotOptimize(page.items.data());
    if (page.PageFull()) state.SkipWithError("the score does not fit on the page");
  }
  state.counters["items"] = static_cast<double>(items);
}

void PaintAlone(benchmark::State& state, const char* score) {
  const PageLayout page = LayOut(BenchDocument(score), LayoutOptions{});
  RecordingTarget screen;
  QuietPlatform platform;
  for (auto _ : state) {
    screen.calls.clear();
    Paint(page, platform, screen);
    benchmark::DoNotOptimize(screen.calls.data());
  }
  state.counters["calls"] = static_cast<double>(screen.calls.size());
}

BENCHMARK_CAPTURE(LayOutAlone, dense, "dense")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutAlone, quarters, "quarters")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutAlone, brackets, "brackets")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintAlone, dense, "dense")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintAlone, quarters, "quarters")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintAlone, brackets, "brackets")->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LayoutOnRecording, dense_quarter, "dense", 0.25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, dense_half, "dense", 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, dense_full, "dense", 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, quarters_quarter, "quarters", 0.25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, quarters_half, "quarters", 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, quarters_full, "quarters", 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, brackets_quarter, "brackets", 0.25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, brackets_half, "brackets", 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayoutOnRecording, brackets_full, "brackets", 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ulvo::bench
