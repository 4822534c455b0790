#include "render/Caret.h"

#include "render/PageGeometry.h"
#include "score/TokenSteps.h"

namespace ulvo {

namespace {

bool IsGroupClose(char16_t c) { return c == SlurClose || c == TripletClose; }

// Offset of the caret line from CaretX. Several cursor positions share one
// pen position where zero-width characters stand between tokens; the offset
// tells them apart. A short caret above the staff follows a bracket.
struct CaretLine {
  float dx;
  bool shortLine;
};

}  // namespace

void DrawCaret(Layout& L) {
  if (L.IsPrinter()) return;
  DrawTarget& c = L.canvas();
  c.DrawMode = DrawModeNotXor;
  c.ForeColor = ScreenRed;
  c.DrawWidth = 1;

  const Document& doc = L.doc;
  const char16_t P = doc.CursorPos > 0 ? doc.At(doc.CursorPos) : NoChar;
  char16_t N = NoChar;
  if (doc.CursorPos > 1) {
    int p = doc.CursorPos;
    BirAdimSaga(doc.ScoreText, p);
    if (p > 0) N = doc.At(p);
  }

  float& x = L.caret.CaretX;
  float& y = L.caret.CaretY;
  const float T = 240.0f * static_cast<float>(doc.KeySignature.Last) + 1440.0f;

  // At the start of a system before a zero-width mark, show the caret at the
  // end of the previous system. The first system has none above it: there
  // the caret stays where it is rather than float over the page's top.
  if (x <= T && (N == BeamBreak || IsGroupSymbol(N)) && !OnFirstSystem(L.caret)) {
    x = page::BreakX;
    CaretToPreviousSystem(L.caret, L.PagesGrow());
  }

  CaretLine line{180, false};
  if (P == BracketClose || P == BracketTextEnd) {
    line = {180, true};
  } else if (IsGroupClose(N)) {
    line = {126, false};
  } else if ((IsGroupClose(P) && N != GroupOpen) || N == BeamBreak) {
    line = {162, false};
  } else if ((!IsGroupClose(P) && N == GroupOpen) || P == BeamBreak) {
    line = {198, false};
  } else if (P == GroupOpen) {
    // After a "(" at the margin, the caret goes to the next system's start.
    if (x >= page::BreakX) {
      CaretToNextSystem(L.caret, L.PagesGrow());
      x = T;
    }
    line = {234, false};
  }

  const float bottom = line.shortLine ? y - page::BracketHookAbove : y;
  // The caret may stand on another page than the one the walk draws on.
  c.SetPage(L.caret.Page);
  c.Line(x + line.dx, y - page::CaretTop, x + line.dx, bottom);
  c.SetPage(L.pen.Page);

  c.DrawMode = DrawModeCopy;
  c.ForeColor = Black;
  L.platform.FollowCaret(page::PageTop(L.caret.Page) + y);
}

void CaretToNextSystem(Caret& caret, bool pagesGrow) {
  if (pagesGrow && caret.CaretY >= page::LastSystemY) {
    ++caret.Page;
    caret.CaretY = page::FirstSystemY;
  } else {
    caret.CaretY += page::SystemPitch;
  }
}

void CaretToPreviousSystem(Caret& caret, bool pagesGrow) {
  if (pagesGrow && caret.Page > 1 && caret.CaretY <= page::FirstSystemY) {
    --caret.Page;
    caret.CaretY = page::LastSystemY;
  } else {
    caret.CaretY -= page::SystemPitch;
  }
}

bool OnFirstSystem(const Caret& caret) { return caret.Page == 1 && caret.CaretY <= page::FirstSystemY; }

}  // namespace ulvo
