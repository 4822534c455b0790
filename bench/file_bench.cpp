// A score file opened and its page written to PDF, SVG and PNG the way
// `ulvo-cli render` does it: the layout walk onto a printer-like target, then
// the file written whole. SVG is the core's own writer; PDF and PNG are
// drawn with Qt.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchScores.h"
#include "commands/PrintScore.h"
#include "document/FileFormat.h"
#include "document/OutputFile.h"
#include "qtdraw/PageJobs.h"
#include "render/RecordingTarget.h"
#include "render/SvgTarget.h"
#include "walk/DrawScore.h"

namespace ulvo::bench {
namespace {

constexpr int PngDpi = 150;  // ulvo-cli render's default

// Draws the document onto a page as a print run does; false with the reason.
bool WritePage(Document& doc, const std::string& out, PageFormat format, std::string& error) {
  RecordingTarget unusedScreen;
  QuietPlatform platform;
  Layout L(doc, unusedScreen, platform);
  if (format == PageFormat::Svg) {
    SvgTarget page;
    DrawOnPrinter(L, page);
    DrawScore(L);
    return WriteOutputFile(out, page.Document(), error);
  }
  std::unique_ptr<PrintJob> page = MakeFileJob(out, format, PngDpi, error);
  if (!page) return false;
  DrawOnPrinter(L, page->Target());
  DrawScore(L);
  return page->EndDocument(error);
}

void OpenAndRender(benchmark::State& state, const char* score, PageFormat format, const char* extension) {
  QTemporaryDir folder;
  if (!folder.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string out = folder.filePath(QStringLiteral("page.")).toStdString() + extension;
  const std::string in = ScorePath(score);
  for (auto _ : state) {
    const ReadOutcome read = ReadDocumentFile(in);
    Document doc;
    doc.KeySignature = read.file.KeySignature;
    doc.TimeSignature = read.file.TimeSignature;
    doc.ScoreText = read.file.ScoreText;
    doc.UpdateLineSlots();
    std::string error;
    if (!read.ok || !WritePage(doc, out, format, error)) {
      state.SkipWithError(read.ok ? error.c_str() : read.error.c_str());
      break;
    }
  }
}

BENCHMARK_CAPTURE(OpenAndRender, dense_pdf, "dense", PageFormat::Pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, dense_svg, "dense", PageFormat::Svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, dense_png, "dense", PageFormat::Png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, quarters_pdf, "quarters", PageFormat::Pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, quarters_svg, "quarters", PageFormat::Svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, quarters_png, "quarters", PageFormat::Png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, brackets_pdf, "brackets", PageFormat::Pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, brackets_svg, "brackets", PageFormat::Svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndRender, brackets_png, "brackets", PageFormat::Png, "png")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvo::bench
