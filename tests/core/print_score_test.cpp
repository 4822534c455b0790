// Printing: the printer dialog's three outcomes and a page that cannot be
// ended all leave the drawing on the screen canvas with the screen widths and
// the screen's caret where it was;
// a chosen printer gets exactly one walk with FillStyle 1 and nothing reaches
// the screen.
#include <gtest/gtest.h>

#include "commands/PrintScore.h"
#include "support/TestPage.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

// Notes the FillStyle in force when the first drawing call arrives.
class PrinterSpy : public RecordingTarget {
 public:
  std::optional<int16_t> fillAtFirstCall;
  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> c, bool box) override {
    Note();
    RecordingTarget::Line(x1, y1, x2, y2, c, box);
  }
  void Circle(float x, float y, float r, std::optional<Colour> c) override {
    Note();
    RecordingTarget::Circle(x, y, r, c);
  }
  void Arc(float x, float y, float r, std::optional<Colour> c, double s, double e, double a) override {
    Note();
    RecordingTarget::Arc(x, y, r, c, s, e, a);
  }
  void Print(std::u16string_view text) override {
    Note();
    RecordingTarget::Print(text);
  }

 private:
  void Note() {
    if (!fillAtFirstCall) fillAtFirstCall = FillStyle;
  }
};

struct FakeJob : PrintJob {
  PrinterSpy& target;
  Layout& layout;
  bool succeed;
  int& ends;
  bool& endedOnPrinter;
  FakeJob(PrinterSpy& t, Layout& l, bool ok, int& e, bool& p)
      : target(t), layout(l), succeed(ok), ends(e), endedOnPrinter(p) {}
  DrawTarget& Target() override { return target; }
  bool EndDocument(std::string& error) override {
    ++ends;
    endedOnPrinter = layout.DrawTarget == &target && layout.widths == PenWidths::Printer();
    if (!succeed) error = "disk full";
    return succeed;
  }
};

enum class Run { Cancelled, DialogFails, Printed, EndFails };

struct Case {
  Run run;
  std::vector<std::string> messages;
  int walks;
};

class PrintPlatform : public testing::RecordingPlatform {
 public:
  Run run = Run::Printed;
  PrinterSpy* spy = nullptr;
  Layout* layout = nullptr;
  int ends = 0;
  bool endedOnPrinter = false;  // the walk's state was still the printer's when the page ended
  PrinterChoice ChoosePrinter() override {
    PrinterChoice c;
    switch (run) {
      case Run::Cancelled: c.outcome = DialogOutcome::Cancelled; break;
      case Run::DialogFails:
        c.outcome = DialogOutcome::Failed;
        c.error = "no printer installed";
        break;
      case Run::Printed:
      case Run::EndFails:
        c.outcome = DialogOutcome::Chosen;
        c.job = std::make_unique<FakeJob>(*spy, *layout, run == Run::Printed, ends,
                                           endedOnPrinter);
        break;
    }
    return c;
  }
};

// One walk of the same document onto a printer set up as a print run sets it.
std::vector<std::string> OneWalkOnPrinter(const std::u16string& text, int cursor) {
  testing::TestPage page;
  page.Set(text, cursor);
  page.UsePrinter();
  page.platform.log = nullptr;
  DrawScore(page.layout);
  return page.printer.TraceLines();
}

TEST(PrintScore, EveryOutcomeLeavesTheScreenStateAndPrintsOnlyWhenChosen) {
  const std::u16string text = u"4S/8L8T(4d)";
  for (const Case& c : {Case{Run::Cancelled, {}, 0}, Case{Run::DialogFails, {"no printer installed"}, 0},
                        Case{Run::Printed, {}, 1}, Case{Run::EndFails, {"disk full"}, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.run));
    Document doc;
    doc.ScoreText = text;
    doc.CursorPos = 2;
    RecordingTarget screen;
    PrinterSpy printer;
    printer.FillStyle = 0;
    PrintPlatform platform;
    Layout L(doc, screen, platform);
    L.caret = {10800, 1200};  // as the screen leaves it when the caret wraps back a system
    platform.run = c.run;
    platform.spy = &printer;
    platform.layout = &L;

    PrintScore(L);

    EXPECT_EQ(L.DrawTarget, L.ScoreCanvas);
    EXPECT_EQ(L.widths, PenWidths::Screen());
    EXPECT_EQ(L.caret.CaretX, 10800);
    EXPECT_EQ(L.caret.CaretY, 1200);
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(platform.messages, c.messages);
    EXPECT_EQ(platform.ends, c.walks);
    EXPECT_EQ(doc.ScoreText, text);
    if (c.walks == 0) {
      EXPECT_TRUE(printer.calls.empty());
      continue;
    }
    EXPECT_TRUE(platform.endedOnPrinter);
    EXPECT_EQ(printer.TraceLines(), OneWalkOnPrinter(text, 2));
    EXPECT_EQ(printer.fillAtFirstCall.value_or(printer.FillStyle), 1);
    EXPECT_TRUE(printer.FontTransparent);
  }
}

}  // namespace
}  // namespace ulvo
