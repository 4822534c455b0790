#include "commands/PrintScore.h"

#include <algorithm>

#include "commands/PageLimit.h"
#include "render/RecordingTarget.h"

#include "walk/DrawScore.h"

namespace ulvo {

namespace {

// Puts the drawing back on the screen canvas with the screen widths when the
// print run ends, however it ends. The caret goes back to where the screen
// has it: the walk on the printer places it without the adjustments that
// drawing it on the screen makes, and the cursor keys erase the screen's
// caret by drawing it again at CaretX, CaretY.
struct BackToScreen {
  Layout& L;
  Caret caret = L.caret;
  ~BackToScreen() {
    DrawOnScreen(L);
    L.caret = caret;
  }
};

// A score of several pages: the print run laid out once, then each page of
// the chosen range drawn on a sheet of its own.
bool PrintPages(Layout& L, PrintJob& job, int pages, int from, int to) {
  RecordingTarget paper;
  DrawOnPrinter(L, paper);
  DrawScore(L);
  DrawOnPrinter(L, job.Target());
  if (from < 1 || to < 1) {
    from = 1;
    to = pages;
  }
  to = std::min(to, pages);
  for (int page = from; page <= to; ++page) {
    std::string error;
    if (page > from && !job.NewPage(error)) {
      L.platform.Message(error);
      return false;
    }
    Replay(paper.calls, page, job.Target());
  }
  return true;
}

}  // namespace

void PrintScore(Layout& L) {
  PrinterChoice choice;  // outlives the guard: the job's target stays valid until drawing is back on screen
  BackToScreen restore{L};
  L.widths = PenWidths::Printer();

  choice = L.platform.ChoosePrinter();
  if (choice.outcome == DialogOutcome::Cancelled) return;
  if (choice.outcome == DialogOutcome::Failed || !choice.job) {
    L.platform.Message(choice.error.empty() ? "Yazıcı açılamadı." : choice.error);
    return;
  }

  const int pages = PagesNeeded(L.doc, L.options);
  if (pages == 1) {
    DrawOnPrinter(L, choice.job->Target());
    DrawScore(L);
  } else if (!PrintPages(L, *choice.job, pages, choice.fromPage, choice.toPage)) {
    return;
  }

  // A page that was not written must not pass for printed.
  std::string error;
  if (!choice.job->EndDocument(error))
    L.platform.Message(error.empty() ? "Sayfa yazdırılamadı." : error);
}

}  // namespace ulvo
