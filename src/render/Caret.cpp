#include "render/Caret.h"

#include "render/PageGeometry.h"
#include "score/TokenSteps.h"

namespace ulvo {

namespace {

bool IsGroupClose(char16_t c) { return c == SlurClose || c == TripletClose; }

// How far right of the pen the caret line stands, by the characters on
// either side of the cursor: zero-width marks share one pen position.
constexpr float PlainDX = 180;        // between notes; also the short caret after a bracket
constexpr float BeforeCloseDX = 126;  // before ")" or "3"
constexpr float AfterCloseDX = 162;   // after ")" or "3", or before a beam break
constexpr float BeforeOpenDX = 198;   // before "(", or after a beam break
constexpr float AfterOpenDX = 234;    // after "("

}  // namespace

CaretLine CaretLineAt(const Document& doc, int cursor, Caret at, const std::vector<SystemPlace>& systems) {
  const char16_t before = cursor > 0 ? doc.At(cursor) : NoChar;  // left of the cursor
  char16_t next = NoChar;  // the character of the next token
  if (cursor > 1) {
    int nextToken = cursor;
    BirAdimSaga(doc.ScoreText, nextToken);
    if (nextToken > 0) next = doc.At(nextToken);
  }

  float& x = at.CaretX;
  float& y = at.CaretY;
  const bool pagesGrow = !doc.Extension.PageLimit;
  // The pen at the end of every system's signature block.
  const float signatureEnd = 240.0f * static_cast<float>(doc.KeySignature.Last) + 1440.0f;

  // The measure layout places the caret where the walk left the pen, its
  // systems broken by the layout: no slot arithmetic at the margins.
  const bool slots = !doc.Extension.MeasureLayout;

  // At the start of a system before a zero-width mark, show the caret at the
  // end of the previous system. The first system has none above it: there
  // the caret stays where it is rather than float over the page's top.
  if (slots && x <= signatureEnd && (next == BeamBreak || IsGroupSymbol(next)) && !OnFirstSystem(at)) {
    x = page::BreakX;
    CaretToPreviousSystem(at, pagesGrow, systems);
  }

  float dx = PlainDX;
  bool shortLine = false;
  if (before == BracketClose || before == BracketTextEnd) {
    shortLine = true;  // a short caret above the staff follows a bracket
  } else if (IsGroupClose(next)) {
    dx = BeforeCloseDX;
  } else if ((IsGroupClose(before) && next != GroupOpen) || next == BeamBreak) {
    dx = AfterCloseDX;
  } else if ((!IsGroupClose(before) && next == GroupOpen) || before == BeamBreak) {
    dx = BeforeOpenDX;
  } else if (before == GroupOpen) {
    // After a "(" at the margin, the caret goes to the next system's start.
    if (slots && x >= page::BreakX) {
      CaretToNextSystem(at, pagesGrow, systems);
      x = signatureEnd;
    }
    dx = AfterOpenDX;
  }
  return {x + dx, y - page::CaretTop, shortLine ? y - page::BracketHookAbove : y, at};
}

void DrawCaret(Layout& L) {
  if (L.IsPrinter()) return;
  DrawTarget& c = L.target();  // the screen canvas: the caret is never printed
  c.DrawMode = DrawModeNotXor;
  c.ForeColor = ScreenRed;
  c.DrawWidth = 1;

  const CaretLine line = CaretLineAt(L.doc, L.doc.CursorPos, L.caret, L.walk.Systems);
  L.caret = line.caret;
  // The caret may stand on another page than the one the walk draws on.
  c.SetPage(L.caret.Page);
  c.Line(line.x, line.top, line.x, line.bottom);
  c.SetPage(L.pen.Page);

  c.DrawMode = DrawModeCopy;
  c.ForeColor = Black;
  L.platform.FollowCaret(page::PageTop(L.caret.Page) + L.caret.CaretY);
}

namespace {

// The system next to the caret's among systems (step +1 or -1), if any.
const SystemPlace* Neighbour(const Caret& caret, const std::vector<SystemPlace>& systems, int step) {
  for (std::size_t k = 0; k < systems.size(); ++k) {
    if (systems[k].Page != caret.Page || systems[k].BaseLine != caret.CaretY) continue;
    const auto n = static_cast<std::ptrdiff_t>(k) + step;
    if (n < 0 || n >= static_cast<std::ptrdiff_t>(systems.size())) return nullptr;
    return &systems[static_cast<std::size_t>(n)];
  }
  return nullptr;
}

bool MoveToNeighbour(Caret& caret, const std::vector<SystemPlace>& systems, int step) {
  const SystemPlace* n = Neighbour(caret, systems, step);
  if (n == nullptr) return false;
  caret.Page = n->Page;
  caret.CaretY = n->BaseLine;
  return true;
}

}  // namespace

std::vector<SystemPlace> SystemsOfPlaces(const std::vector<Caret>& places) {
  std::vector<SystemPlace> systems;
  for (const Caret& c : places) {
    const bool later = systems.empty() || c.Page > systems.back().Page ||
                       (c.Page == systems.back().Page && c.CaretY > systems.back().BaseLine);
    if (later) systems.push_back({c.Page, c.CaretY});
  }
  return systems;
}

void CaretToNextSystem(Caret& caret, bool pagesGrow, const std::vector<SystemPlace>& systems) {
  if (MoveToNeighbour(caret, systems, +1)) return;
  if (pagesGrow && caret.CaretY >= page::LastSystemY) {
    ++caret.Page;
    caret.CaretY = page::FirstSystemY;
  } else {
    caret.CaretY += page::SystemPitch;
  }
}

void CaretToPreviousSystem(Caret& caret, bool pagesGrow, const std::vector<SystemPlace>& systems) {
  if (MoveToNeighbour(caret, systems, -1)) return;
  if (pagesGrow && caret.Page > 1 && caret.CaretY <= page::FirstSystemY) {
    --caret.Page;
    caret.CaretY = page::LastSystemY;
  } else {
    caret.CaretY -= page::SystemPitch;
  }
}

bool OnFirstSystem(const Caret& caret) { return caret.Page == 1 && caret.CaretY <= page::FirstSystemY; }

}  // namespace ulvo
