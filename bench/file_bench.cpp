// A score file opened and its page written to PDF, SVG and PNG the way
// `ulvo-cli render` does it: the print command with a print dialog that
// answers with a file page.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchScores.h"
#include "document/FileFormat.h"
#include "document/PrintScore.h"
#include "qtdraw/PageJobs.h"
#include "render/RecordingTarget.h"

namespace ulvo::bench {
namespace {

constexpr int PngDpi = 150;  // ulvo-cli render's default

// The print dialog chooses the file page.
class FilePlatform : public QuietPlatform {
 public:
  FilePlatform(std::string path, PageFormat format) : path_(std::move(path)), format_(format) {}
  std::string error;

  PrinterChoice ChoosePrinter() override {
    PrinterChoice choice;
    choice.job = MakeFileJob(path_, format_, PngDpi, choice.error);
    choice.outcome = choice.job ? DialogOutcome::Chosen : DialogOutcome::Failed;
    return choice;
  }
  void Message(std::string_view text) override { error = text; }

 private:
  std::string path_;
  PageFormat format_;
};

void OpenAndRender(benchmark::State& state, const char* score, PageFormat format, const char* extension) {
  QTemporaryDir folder;
  if (!folder.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string out = folder.filePath(QStringLiteral("page.")).toStdString() + extension;
  const std::string in = ScorePath(score);
  FilePlatform platform(out, format);
  for (auto _ : state) {
    const ReadOutcome read = ReadDocumentFile(in);
    Document doc;
    doc.KeySignature = read.file.KeySignature;
    doc.TimeSignature = read.file.TimeSignature;
    doc.ScoreText = read.file.ScoreText;
    doc.UpdateLineSlots();
    RecordingTarget unusedScreen;
    Layout L(doc, unusedScreen, platform);
    PrintScore(L);
    if (!read.ok || !platform.error.empty()) {
      state.SkipWithError(platform.error.empty() ? read.error.c_str() : platform.error.c_str());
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
