// One keystroke as the editor handles it, the screen canvas's image brought
// up to date included: a note typed at the end of a page that still has room
// for it (only the last system changes), the same at the start of the page
// (every system moves), and one typed on a full page, drawn, found not to
// fit and taken back (two layouts, the image as it was). At 96 DPI and at a
// device pixel ratio of 2. The same on a page with two verses, whose systems
// stand apart to make room for them (two layouts for each).
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "qtdraw/ScreenCanvas.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"
#include "render/PageGeometry.h"
#include "edit/Editor.h"
#include "score/TokenSteps.h"

namespace ulvo::bench {
namespace {

constexpr uint16_t NoteKey = u'S';

// The page filled with quarter notes (or cut) until it holds no more.
Document FilledToTheEnd(Document doc) {
  const auto full = [&doc] { return LayOut(doc, {}).PageFull(); };
  while (full()) {
    int end = doc.Length();
    BirAdimSola(doc.ScoreText, end);
    doc.ScoreText.resize(static_cast<std::size_t>(end));
  }
  while (!full()) doc.ScoreText += u"4S";
  doc.ScoreText.resize(doc.ScoreText.size() - 2);
  doc.UpdateLineSlots();
  doc.CursorPos = doc.Length();
  return doc;
}

// The quarters page with two verses, a syllable on every note, filled with
// quarter notes until the page, its systems moved apart for the verses,
// holds no more.
Document VersesPage() {
  Document doc = LoadScore("quarters");
  for (int k = 0; k < 400; ++k) {
    doc.Extension.Lyrics += k % 2 == 0 ? std::u16string_view(u"gön-") : std::u16string_view(u"lüm ");
    doc.Extension.Lyrics2 += k % 3 == 2 ? std::u16string_view(u"ne ") : std::u16string_view(u"dî-");
  }
  return FilledToTheEnd(std::move(doc));
}

// "measure-NAME": the page NAME in the measure layout, filled until it holds
// no more in that layout.
Document PageNamed(const char* score) {
  std::string_view name = score;
  const bool measured = name.starts_with("measure-");
  if (measured) name.remove_prefix(8);
  Document doc = name == "verses" ? VersesPage() : LoadScore(std::string(name));
  if (!measured) return doc;
  doc.Extension.MeasureLayout = true;
  return FilledToTheEnd(std::move(doc));
}

// A page one token short of full, the cursor at `where` of it (or at its
// end), drawn on a canvas at the ratio: the state before each keystroke.
struct TypingDesk {
  TypingDesk(const char* score, double devicePixelRatio, bool atStart)
      : doc(PageNamed(score)),
        canvas(page::CanvasWidth, page::CanvasHeight, 96, devicePixelRatio),
        L(doc, canvas, platform),
        editor(L) {
    int end = doc.Length();
    BirAdimSola(doc.ScoreText, end);
    doc.ScoreText.resize(static_cast<std::size_t>(end));
    doc.CursorPos = atStart ? 0 : end;
    DrawScore(L);
    canvas.Flush();
  }
  Document doc;
  ScreenCanvas canvas;
  QuietPlatform platform;
  Layout L;
  Editor editor;
};

// The key and the image brought up to date, as the window shows it; the
// note is taken out again (untimed) with Backspace.
void KeystrokeThatFits(benchmark::State& state, const char* score, double devicePixelRatio, bool atStart) {
  TypingDesk desk(score, devicePixelRatio, atStart);
  const std::size_t length = desk.doc.ScoreText.size();
  for (auto _ : state) {
    desk.editor.OnCharacter(NoteKey);
    benchmark::DoNotOptimize(desk.canvas.Flush());
    state.PauseTiming();
    const bool taken = desk.doc.ScoreText.size() == length + 2;
    desk.editor.OnKey(KeyBackspace);
    desk.canvas.Flush();
    state.ResumeTiming();
    if (!taken || desk.doc.ScoreText.size() != length) {
      state.SkipWithError("the note was not taken");
      break;
    }
  }
}

void KeystrokeTakenBack(benchmark::State& state, const char* score, double devicePixelRatio) {
  Document doc = PageNamed(score);
  const std::u16string full = doc.ScoreText;
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, 96, devicePixelRatio);
  QuietPlatform platform;
  Layout L(doc, canvas, platform);
  Editor editor(L);
  DrawScore(L);
  for (auto _ : state) {
    editor.OnCharacter(NoteKey);
    benchmark::DoNotOptimize(canvas.Flush());
    if (doc.ScoreText != full) {
      state.SkipWithError("the note was not taken back");
      break;
    }
  }
}

BENCHMARK_CAPTURE(KeystrokeThatFits, dense_end_96dpi, "dense", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, quarters_end_96dpi, "quarters", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, brackets_end_96dpi, "brackets", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, dense_end_ratio2, "dense", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, quarters_end_ratio2, "quarters", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, brackets_end_ratio2, "brackets", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, dense_start_96dpi, "dense", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, dense_start_ratio2, "dense", 2.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, usul_end_96dpi, "usul", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, usul_end_ratio2, "usul", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, usul_start_96dpi, "usul", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, verses_end_96dpi, "verses", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, verses_end_ratio2, "verses", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, verses_start_96dpi, "verses", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, measure_dense_end_96dpi, "measure-dense", 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, measure_dense_end_ratio2, "measure-dense", 2.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, measure_dense_start_96dpi, "measure-dense", 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeThatFits, measure_dense_start_ratio2, "measure-dense", 2.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, measure_dense_96dpi, "measure-dense", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, verses_96dpi, "verses", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, usul_96dpi, "usul", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, dense_96dpi, "dense", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, quarters_96dpi, "quarters", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, brackets_96dpi, "brackets", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeTakenBack, dense_ratio2, "dense", 2.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvo::bench
