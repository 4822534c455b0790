/*
 * Draws one score onto a recording page and prints the recorded calls to stdout, then the caret
 * and duration the drawing ended with. The options fill the document and the layout before the
 * single DrawScore, whose outcome supplies the last two lines.
 */
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "walk/DrawScore.h"
#include "render/RecordingPage.h"
#include "score/Utf.h"

namespace ulvo::cli {

namespace {

// Digits go through TraceNumber by value (u'4' as 4); another character is written as itself in
// UTF-8.
std::string DurationText(char16_t d) {
  if (d >= u'0' && d <= u'9') return TraceNumber(d - u'0');
  return U16ToUtf8(std::u16string(1, d));
}

}  // namespace

int RunTrace(int argc, char** argv) {
  return Guarded([&] {
    ArgList args(argc, argv, 2);
    bool onPrinter = false;
    const CommonOptions options = ParseOptions(args, [&](const std::string& name, ArgList& a) {
      if (name != "--printer") return false;
      a.NoValue(name);
      onPrinter = true;
      return true;
    });
    // Beeps and message boxes go into the trace among the drawing calls.
    RecordingPage page;
    SetUpDocument(options, page.doc);
    ApplyLayoutOptions(options, page.layout);
    if (onPrinter) page.UsePrinter();
    const RedrawOutcome drawn = DrawScore(page.layout);

    std::string out = page.current().Trace();
    out += CaretTraceLine(drawn.caret.CaretX, drawn.caret.CaretY, drawn.caret.Page) + "\n";
    out += "duration " + DurationText(drawn.CurrentDuration) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Buffered output may first fail here; the throw keeps such a run from returning 0.
    if (std::fflush(stdout) != 0) throw UsageError("cannot write the trace");
    return 0;
  });
}

}  // namespace ulvo::cli
