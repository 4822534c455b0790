// The screen canvas paints again only what a keystroke changed. After every
// key of a session the image must be, pixel for pixel, the page that a full
// redraw of the same text gives on a fresh canvas, and the caret over it
// must be what painting the whole image afresh shows.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <utility>

#include "edit/Editor.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/PageGeometry.h"
#include "render/RecordingPage.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

// Beamed eighths and sixteenths, slurs, a triplet, accidentals, a dot.
constexpr std::u16string_view Bar = u"(7S7L7T7d)'#5r5m5f5s7r7d/7L.5S(7F7M)'(8R8M8F3/";

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) count += p[x] != q[x];
  }
  return count;
}

struct Desk {
  explicit Desk(double ratio)
      : canvas(page::CanvasWidth, page::CanvasHeight, 96, ratio), L(doc, canvas, platform), editor(L) {}
  Document doc;
  ScreenCanvas canvas;
  RecordingPlatform platform;
  Layout L;
  Editor editor;
};

// The page the text gives drawn in full on a new canvas of the same scale,
// and the canvas with its caret painted afresh from the calls it keeps.
void ExpectAsFullRedraw(Desk& d, const std::string& step) {
  Document copy = d.doc;
  ScreenCanvas fresh(page::CanvasWidth, page::CanvasHeight, d.canvas.logicalDpi(), d.canvas.devicePixelRatio());
  fresh.SetPages(d.canvas.Pages());
  RecordingPlatform quiet;
  Layout L(copy, fresh, quiet);
  DrawScore(L);
  EXPECT_EQ(DifferingPixels(d.canvas.image(), fresh.image()), 0) << step;
  const QImage shown = d.canvas.Composed();
  d.canvas.PaintAllAgain();
  EXPECT_EQ(DifferingPixels(d.canvas.Composed(), shown), 0) << step << " (caret)";
}

// A typed key, the area it painted again, and the comparison.
QRect Key(Desk& d, char16_t key, const std::string& step) {
  if (key >= 16) d.editor.OnCharacter(key);
  else d.editor.OnKey(key);
  // Pages come and go with the text, as the window keeps them.
  if (d.canvas.PagesDrawn() != d.canvas.Pages()) {
    d.canvas.SetPages(d.canvas.PagesDrawn());
    DrawScore(d.L);
  }
  const QRect changed = d.canvas.Flush();
  ExpectAsFullRedraw(d, step);
  return changed;
}

TEST(ScreenRedraw, KeysPaintOnlyWhatChangedAndGiveTheFullRedrawsPixels) {
  // At ratio 2 also as the window holds a long piece: in strips, only those
  // about the page's top kept, the others painted afresh when looked at.
  for (const auto& [ratio, strips] : {std::pair{1.0, 0}, std::pair{2.0, 0}, std::pair{2.0, 400}}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio) + ", strips of " + std::to_string(strips));
    Desk d(ratio);
    if (strips > 0) {
      d.canvas.SetStripHeight(strips);
      d.canvas.KeepAround(QRect(0, 0, 100, 900));
    }
    d.doc.Extension.Title = u"Peşrev";
    d.doc.Extension.Lyrics = u"Ey gü-zel gön-lüm";
    // As many bars as the page holds, less one.
    int bars = 1;
    for (;; ++bars) {
      d.doc.ScoreText.clear();
      for (int b = 0; b < bars; ++b) d.doc.ScoreText += Bar;
      if (DrawScore(d.L).PageFull) break;
    }
    d.doc.ScoreText.resize(d.doc.ScoreText.size() - Bar.size());
    d.doc.CursorPos = static_cast<int>(d.doc.ScoreText.size()) - 1;
    d.editor.ClearHistory();
    DrawScore(d.L);
    ExpectAsFullRedraw(d, "opened");

    // Notes typed at the end until the page is full: the last is taken back.
    const double pageHeight = d.canvas.imageSize().height();
    const int beepsBefore = d.platform.beeps;
    for (int n = 0; n < 40 && d.platform.beeps == beepsBefore; ++n) {
      const std::u16string before = d.doc.ScoreText;
      const QRect changed = Key(d, u'S', "note " + std::to_string(n) + " at the end");
      if (d.doc.ScoreText != before) {
        EXPECT_LT(changed.height(), pageHeight / 4) << "note " << n;
      } else {
        EXPECT_TRUE(changed.isEmpty()) << "a note taken back changes nothing";
      }
    }
    EXPECT_GT(d.platform.beeps, beepsBefore) << "the page never filled";

    // The caret moved: drawn and erased in not-xor.
    for (uint16_t arrow : {KeyLeft, KeyLeft, KeyUp, KeyRight, KeyDown})
      Key(d, static_cast<char16_t>(arrow), "arrow " + std::to_string(arrow));

    // Notes taken out at the end, then in the first system: every line
    // break after it moves.
    Key(d, KeyBackspace, "backspace at the end");
    Key(d, KeyBackspace, "backspace at the end again");
    d.editor.MoveCursorTo(0);
    Key(d, u'L', "note at the start");
    Key(d, KeyBackspace, "backspace at the start");
    Key(d, KeyDown, "a system down");
    Key(d, KeyDown, "another system down");
    Key(d, u'T', "note in the middle");
    d.editor.Undo();
    d.canvas.Flush();
    ExpectAsFullRedraw(d, "undo");

    // Pages that grow: notes typed past the last system start a second
    // page below a grey gap; a note at the start moves systems across it.
    d.doc.Extension.PageLimit = false;
    d.editor.MoveCursorTo(static_cast<int>(d.doc.ScoreText.size()));
    for (int n = 0; n < 60 && d.canvas.Pages() == 1; ++n) Key(d, u'S', "note towards page 2");
    ASSERT_EQ(d.canvas.Pages(), 2);
    Key(d, u'L', "note on page 2");
    d.editor.MoveCursorTo(0);
    Key(d, u'L', "note at the start of two pages");
    Key(d, KeyBackspace, "backspace at the start of two pages");

    // Zoomed: a new image drawn in full, then keys as before.
    d.canvas.SetScale(96 * 1.5, ratio);
    DrawScore(d.L);
    ExpectAsFullRedraw(d, "zoomed");
    Key(d, KeyBackspace, "backspace zoomed");
    Key(d, u'd', "note zoomed");
  }
}

}  // namespace
}  // namespace ulvo
