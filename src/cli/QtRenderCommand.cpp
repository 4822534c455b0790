// ulvo-cli-render: the render runs that draw with Qt: PDF and PNG pages, and
// the screen image (as PDF, PNG or SVG). Qt starts once for the whole run.
#include <string>

#include "cli/Commands.h"
#include "cli/CoreWriters.h"
#include "cli/Headless.h"
#include "cli/RenderRun.h"
#include "qtdraw/PageJobs.h"
#include "qtdraw/ScreenCanvas.h"
#include "walk/DrawScore.h"
#include "render/PageGeometry.h"

namespace ulvo::cli {

namespace {

// The page kind the job's file names; false with the reason when none.
bool PageKind(const ScoreJob& job, PageFormat& format, std::string& error) {
  if (PageFormatOf(job.out, format)) return true;
  error = job.out + ": sayfa çıktısı değil";
  return false;
}

// What the printer would get, on a file page of PageJobs.
bool WritePrintedPage(const ScoreJob& job, std::string& error) {
  PageFormat format;
  if (!PageKind(job, format, error)) return false;
  std::unique_ptr<PrintJob> page = MakeFileJob(job.out, format, job.dpi, error);
  if (!page) return false;
  DrawPrinted(job, page->Target());
  return page->EndDocument(error);
}

// The screen look: the canvas image, caret and red marks included.
bool WriteScreenImage(const ScoreJob& job, std::string& error) {
  PageFormat format;
  if (!PageKind(job, format, error)) return false;
  ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, job.dpi);
  Layout L(job.doc, canvas, job.platform);
  L.options.BeamSlopeFixed = job.fixedSlope;
  DrawScore(L);
  return WritePageImage(job.out, format, canvas.image(), job.dpi, error);
}

}  // namespace

int RunQtRender(int argc, char** argv) {
  return Guarded([&] {
    const RenderRequest request = ParseRenderRequest(argc, argv);
    HeadlessGui gui(argv[0]);
    const WriteScore write = request.screen             ? WriteScreenImage
                             : request.format->startsQt ? WritePrintedPage
                                                        : request.format->write;
    return RenderAll(request, write);
  });
}

}  // namespace ulvo::cli
