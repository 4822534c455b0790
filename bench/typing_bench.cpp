// One keystroke as the editor handles it, redraw of the page on the screen
// canvas included: a note typed at the end of a page that still has room for
// it, and one typed on a full page, drawn, found not to fit and taken back
// (two redraws).
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "qtdraw/ScreenCanvas.h"
#include "walk/DrawScore.h"
#include "render/PageGeometry.h"
#include "edit/Editor.h"
#include "score/TokenSteps.h"

namespace ulvo::bench {
namespace {

constexpr uint16_t NoteKey = u'S';

void KeystrokeThatFits(benchmark::State& state, const char* score) {
  Document doc = LoadScore(score);
  // One token less than the full page: room for one more slot.
  int end = doc.Length();
  BirAdimSola(doc.ScoreText, end);
  doc.ScoreText.resize(static_cast<std::size_t>(end));
  doc.CursorPos = end;
  const std::u16string almostFull = doc.ScoreText;
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, 96, 1);
  QuietPlatform platform;
  Layout L(doc, canvas, platform);
  Editor editor(L);
  DrawScore(L);
  for (auto _ : state) {
    editor.OnCharacter(NoteKey);
    state.PauseTiming();
    if (doc.ScoreText.size() != almostFull.size() + 2) {
      state.SkipWithError("the note was not taken");
      break;
    }
    doc.ScoreText = almostFull;
    doc.CursorPos = end;
    editor.ClearHistory();
    state.ResumeTiming();
  }
}

void KeystrokeTakenBack(benchmark::State& state, const char* score) {
  Document doc = LoadScore(score);
  const std::u16string full = doc.ScoreText;
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, 96, 1);
  QuietPlatform platform;
  Layout L(doc, canvas, platform);
  Editor editor(L);
  DrawScore(L);
  for (auto _ : state) {
    editor.OnCharacter(NoteKey);
    if (doc.ScoreText != full) {
      state.SkipWithError("the note was not taken back");
      break;
    }
  }
}

BENCHMARK_CAPTURE(KeystrokeThatFits, dense, "dense")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, quarters, "quarters")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, brackets, "brackets")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, dense, "dense")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, quarters, "quarters")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, brackets, "brackets")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvo::bench
