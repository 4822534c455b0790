#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "document/PrintScore.h"
#include "render/DrawScore.h"
#include "render/RecordingTarget.h"
#include "score/Utf.h"

namespace ulvo::cli {

namespace {

// Beeps and message boxes go into the trace among the drawing calls.
class TracePlatform : public Platform {
 public:
  RecordingTarget* log = nullptr;
  void Beep() override { log->RecordBeep(); }
  void Message(std::string_view text) override { log->RecordMessage(Utf8ToU16(text)); }
};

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
    Document doc;
    SetUpDocument(options, doc);

    RecordingTarget screen;
    RecordingTarget paper;
    TracePlatform platform;
    platform.log = onPrinter ? &paper : &screen;
    Layout L(doc, screen, platform);
    ApplyLayoutOptions(options, L);
    if (onPrinter) DrawOnPrinter(L, paper);
    DrawScore(L);

    std::string out = platform.log->Trace();
    out += "caret " + TraceNumber(L.caret.CaretX) + " " + TraceNumber(L.caret.CaretY) + "\n";
    out += "duration " + DurationText(doc.CurrentDuration) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (std::fflush(stdout) != 0) throw UsageError("cannot write the trace");
    return 0;
  });
}

}  // namespace ulvo::cli
