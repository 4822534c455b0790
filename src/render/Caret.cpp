#include "render/Caret.h"

#include "render/PageGeometry.h"
#include "score/TokenSteps.h"

namespace ulvo {

namespace {

bool IsGroupClose(char16_t c) { return c == SlurClose || c == TripletClose; }

}  // namespace

CaretLine CaretLineAt(const Document& doc, int cursor, Caret at) {
  const char16_t P = cursor > 0 ? doc.At(cursor) : NoChar;
  char16_t N = NoChar;
  if (cursor > 1) {
    int p = cursor;
    BirAdimSaga(doc.ScoreText, p);
    if (p > 0) N = doc.At(p);
  }

  float& x = at.CaretX;
  float& y = at.CaretY;
  const bool pagesGrow = !doc.Extension.PageLimit;
  const float T = 240.0f * static_cast<float>(doc.KeySignature.Last) + 1440.0f;

  // At the start of a system before a zero-width mark, show the caret at the
  // end of the previous system. The first system has none above it: there
  // the caret stays where it is rather than float over the page's top.
  if (x <= T && (N == BeamBreak || IsGroupSymbol(N)) && !OnFirstSystem(at)) {
    x = page::BreakX;
    CaretToPreviousSystem(at, pagesGrow);
  }

  float dx = 180;
  bool shortLine = false;
  if (P == BracketClose || P == BracketTextEnd) {
    shortLine = true;  // a short caret above the staff follows a bracket
  } else if (IsGroupClose(N)) {
    dx = 126;
  } else if ((IsGroupClose(P) && N != GroupOpen) || N == BeamBreak) {
    dx = 162;
  } else if ((!IsGroupClose(P) && N == GroupOpen) || P == BeamBreak) {
    dx = 198;
  } else if (P == GroupOpen) {
    // After a "(" at the margin, the caret goes to the next system's start.
    if (x >= page::BreakX) {
      CaretToNextSystem(at, pagesGrow);
      x = T;
    }
    dx = 234;
  }
  return {x + dx, y - page::CaretTop, shortLine ? y - page::BracketHookAbove : y, at};
}

void DrawCaret(Layout& L) {
  if (L.IsPrinter()) return;
  DrawTarget& c = L.target();  // the screen canvas: the caret is never printed
  c.DrawMode = DrawModeNotXor;
  c.ForeColor = ScreenRed;
  c.DrawWidth = 1;

  const CaretLine line = CaretLineAt(L.doc, L.doc.CursorPos, L.caret);
  L.caret = line.caret;
  // The caret may stand on another page than the one the walk draws on.
  c.SetPage(L.caret.Page);
  c.Line(line.x, line.top, line.x, line.bottom);
  c.SetPage(L.pen.Page);

  c.DrawMode = DrawModeCopy;
  c.ForeColor = Black;
  L.platform.FollowCaret(page::PageTop(L.caret.Page) + L.caret.CaretY);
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
