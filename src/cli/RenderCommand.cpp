#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/Headless.h"
#include "cli/Options.h"
#include "document/PrintScore.h"
#include "qtdraw/PageJobs.h"
#include "qtdraw/ScreenCanvas.h"
#include "walk/DrawScore.h"
#include "render/PageGeometry.h"
#include "render/RecordingTarget.h"

namespace ulvo::cli {

namespace {


struct RenderOptions {
  std::optional<std::string> out;
  PageFormat format = PageFormat::Pdf;
  bool screen = false;
  int dpi = 150;
};

// Notes whether the page really reached the file.
class WatchedJob : public PrintJob {
 public:
  WatchedJob(std::unique_ptr<PrintJob> job, bool& written) : job_(std::move(job)), written_(written) {}
  DrawTarget& Target() override { return job_->Target(); }
  bool EndDocument(std::string& error) override {
    written_ = job_->EndDocument(error);
    return written_;
  }

 private:
  std::unique_ptr<PrintJob> job_;
  bool& written_;
};

// Message boxes become lines on stderr, the beep is silent. A message that
// comes many times in a row (one for every advance past the last system) is
// written once, with its count.
class StderrPlatform : public Platform {
 public:
  ~StderrPlatform() override { EndRepeats(); }
  void Message(std::string_view text) override {
    if (text == last_) {
      ++repeats_;
      return;
    }
    EndRepeats();
    last_ = text;
    ErrorLine(last_);
  }

 private:
  void EndRepeats() {
    if (repeats_ > 0) ErrorLine("(the message above came " + std::to_string(repeats_ + 1) + " times)");
    repeats_ = 0;
  }
  std::string last_;
  int repeats_ = 0;
};

// The print dialog answers with the output file.
class FilePlatform : public StderrPlatform {
 public:
  explicit FilePlatform(const RenderOptions& options) : options_(options) {}
  bool written = false;

  PrinterChoice ChoosePrinter() override {
    PrinterChoice choice;
    std::unique_ptr<PrintJob> job = MakeFileJob(*options_.out, options_.format, options_.dpi, choice.error);
    if (!job) {
      choice.outcome = DialogOutcome::Failed;
      return choice;
    }
    choice.outcome = DialogOutcome::Chosen;
    choice.job = std::make_unique<WatchedJob>(std::move(job), written);
    return choice;
  }

 private:
  const RenderOptions& options_;
};

// What the printer would get, through the print command itself.
int RenderPrinted(Document& doc, const CommonOptions& common, const RenderOptions& options) {
  RecordingTarget unusedScreen;
  FilePlatform platform(options);
  Layout L(doc, unusedScreen, platform);
  ApplyLayoutOptions(common, L);
  PrintScore(L);
  return platform.written ? 0 : 2;
}

// The screen look: the canvas image, caret and red marks included.
int RenderScreen(Document& doc, const CommonOptions& common, const RenderOptions& options) {
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, options.dpi);
  StderrPlatform platform;
  Layout L(doc, canvas, platform);
  ApplyLayoutOptions(common, L);
  DrawScore(L);
  std::string error;
  if (WritePageImage(*options.out, options.format, canvas.Composed(), options.dpi, error)) return 0;
  ErrorLine(error);
  return 2;
}

}  // namespace

int RunRender(int argc, char** argv) {
  return Guarded([&] {
    ArgList args(argc, argv, 2);
    RenderOptions options;
    const CommonOptions common = ParseOptions(args, [&](const std::string& name, ArgList& a) {
      if (name == "-o" || name == "--output") {
        if (options.out) throw UsageError("more than one output: -o given twice");
        options.out = a.Value(name);
      } else if (name == "--screen") {
        a.NoValue(name);
        options.screen = true;
      } else if (name == "--dpi") {
        options.dpi = ParseInt(name, a.Value(name), 10, 600);
      } else {
        return false;
      }
      return true;
    });
    if (!options.out) throw UsageError("no output: give -o OUT.pdf, OUT.svg or OUT.png");
    if (!PageFormatOf(*options.out, options.format))
      throw UsageError("-o " + *options.out + ": the name must end in .pdf, .svg or .png");
    Document doc;
    SetUpDocument(common, doc);

    HeadlessGui gui(argv[0]);
    return options.screen ? RenderScreen(doc, common, options) : RenderPrinted(doc, common, options);
  });
}

}  // namespace ulvo::cli
