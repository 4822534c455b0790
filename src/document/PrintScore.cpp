#include "document/PrintScore.h"

#include "render/DrawScore.h"

namespace ulvo {

namespace {

// Puts the drawing back on the screen canvas with the screen widths when the
// print run ends, however it ends.
struct BackToScreen {
  Layout& L;
  ~BackToScreen() {
    L.DrawTarget = L.ScoreCanvas;
    L.widths = PenWidths::Screen();
  }
};

}  // namespace

void PrintScore(Layout& L) {
  PrinterChoice choice;  // outlives the guard: the job's target stays valid until drawing is back on screen
  BackToScreen restore{L};
  L.widths = PenWidths::Printer();

  choice = L.platform.ChoosePrinter();
  if (choice.outcome == DialogOutcome::Cancelled) return;
  if (choice.outcome == DialogOutcome::Failed || !choice.job) {
    L.platform.Message(choice.error.empty() ? "The printer could not be opened." : choice.error);
    return;
  }

  DrawTarget& printer = choice.job->Target();
  L.DrawTarget = &printer;
  printer.FillStyle = 1;
  printer.FontTransparent = true;
  DrawScore(L);

  // A page that was not written must not pass for printed.
  std::string error;
  if (!choice.job->EndDocument(error))
    L.platform.Message(error.empty() ? "The page could not be printed." : error);
}

}  // namespace ulvo
