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

PageInfo InfoOf(const Document& doc) { return {doc.Extension.Title, doc.Extension.Composer}; }

// What the printer would get, on a file page of PageJobs.
bool WritePrintedPage(const ScoreJob& job, std::string& error) {
  PageFormat format;
  if (!PageKind(job, format, error)) return false;
  if (job.pages == 1) {
    std::unique_ptr<PrintJob> page = MakeFileJob(job.out, format, job.dpi, error, InfoOf(job.doc));
    if (!page) return false;
    DrawPrinted(job, page->Target());
    return page->EndDocument(error);
  }
  // Several pages: laid out once; a PDF holds every page (or the chosen
  // one), pictures are a file each.
  const RecordingTarget paper = RecordPrinted(job);
  return WriteRecordedPages(paper, PagesToWrite(job), format, job.dpi,
                            [&](int n) { return format == PageFormat::Pdf ? job.out : PageFileName(job, n); }, error,
                            {}, InfoOf(job.doc));
}

// The screen look: the canvas image, caret and red marks included.
bool WriteScreenImage(const ScoreJob& job, std::string& error) {
  PageFormat format;
  if (!PageKind(job, format, error)) return false;
  for (int n : PagesToWrite(job)) {
    ScreenCanvas canvas(page::CanvasWidth, page::CanvasHeight, job.dpi);
    canvas.ShowPage(n);
    Layout L(job.doc, canvas, job.platform);
    L.options.BeamSlopeFixed = job.fixedSlope;
    DrawScore(L);
    if (!WritePageImage(PageFileName(job, n), format, canvas.Composed(), job.dpi, error)) return false;
  }
  return true;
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
