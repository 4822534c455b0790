// The editing keys: the arrows move the cursor by whole tokens and the caret
// by arithmetic, without laying the page out again (in the measure layout to
// the places a layout gives); Backspace and Delete
// remove one whole token and redraw.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/Caret.h"
#include "walk/DrawScore.h"
#include "render/PageGeometry.h"
#include "edit/Editor.h"
#include "edit/Refusals.h"
#include "score/TokenSteps.h"
#include "walk/LayOut.h"
#include "walk/MarkDrawing.h"

namespace ulvo {

namespace {

// x of the first slot of every system.
float FirstSlotX(const Document& d) { return page::FirstSlotX(d.KeySignature.Count()); }

// The slots the token ending at position p takes on the page: one for
// every token but the zero-width ones; among the bracket texts, those of a
// change of time signature.
int SlotsOfToken(std::u16string_view text, int p) {
  const char16_t c = p >= 1 && p <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(p - 1)] : NoChar;
  if (!IsZeroWidth(c)) return 1;
  return c == BracketTextEnd ? MarkSlotsEndingAt(text, p) : 0;
}

// The measure layout: the caret goes where the layout places it, the
// systems are the ones it broke.
bool MeasuredLayout(const Layout& L) { return L.doc.Extension.MeasureLayout; }
// The walk of the last drawing when it is of this text in the measure
// layout, as it is after every key; else a fresh layout, kept in `fresh`.
const WalkState& Placed(const Layout& L, std::optional<WalkState>& fresh) {
  if (L.walk.Plan.Active && static_cast<int>(L.walk.CaretPlaces.size()) == L.doc.Length() + 1) return L.walk;
  fresh = LayOut(L.doc, L.options).walk;
  return *fresh;
}
Caret PlacedCaret(const Layout& L, int p) {
  std::optional<WalkState> fresh;
  return Placed(L, fresh).CaretPlaces[static_cast<std::size_t>(p)];
}

// The token boundary on the system `step` systems below p (above when
// negative) whose caret place stands nearest across; none at the first or
// last system.
std::optional<int> PlacedSystemStep(const Document& d, const WalkState& walk, int p, int step) {
  const auto placeOf = [&walk](int q) { return walk.CaretPlaces[static_cast<std::size_t>(q)]; };
  const Caret from = placeOf(p);
  const auto onSystem = [](const Caret& c, const SystemPlace& s) { return c.Page == s.Page && c.CaretY == s.BaseLine; };
  const auto here = std::find_if(walk.Systems.begin(), walk.Systems.end(),
                                 [&](const SystemPlace& s) { return onSystem(from, s); });
  if (here == walk.Systems.end()) return {};
  const auto target = (here - walk.Systems.begin()) + step;
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(walk.Systems.size())) return {};
  const SystemPlace& system = walk.Systems[static_cast<std::size_t>(target)];
  std::optional<int> best;
  float nearest = 0;
  for (int q = 0;;) {
    const Caret c = placeOf(q);
    if (onSystem(c, system) && (!best || std::fabs(c.CaretX - from.CaretX) < nearest)) {
      best = q;
      nearest = std::fabs(c.CaretX - from.CaretX);
    }
    if (q >= d.Length()) break;
    BirAdimSaga(d.ScoreText, q);
  }
  return best;
}

}  // namespace

void Editor::OnKey(uint16_t keyCode) {
  const int length = L.doc.Length();
  if (keyCode == KeyBackspace || keyCode == KeyDelete) {
    if (Selection()) {
      RemoveSelection();
      return;
    }
  }
  if (keyCode != KeyEscape) DropSelection();
  switch (keyCode) {
    case KeyBackspace:
    case KeyDelete: {
      const Before before = Remember();
      if (keyCode == KeyBackspace) TusGeri(length);
      else TusSil(length);
      RecordChange(before);
      break;
    }
    case KeyLeft: TusSola(length); break;
    case KeyRight: TusSaga(length); break;
    case KeyUp: TusYukari(length); break;
    case KeyDown: TusAsagi(length); break;
    case KeyEscape: L.platform.CloseWindow(); break;
    default: break;
  }
}

void Editor::TusSola(int) {
  Document& d = L.doc;
  if (d.BracketTextEntry || d.CursorPos == 0) {
    Beep(d.BracketTextEntry ? refusal::InBracketText : refusal::AtStart);
    return;
  }
  int p = d.CursorPos;
  BirAdimSola(d.ScoreText, p);
  DrawCaret(L);  // erases
  if (MeasuredLayout(L)) {
    L.caret = PlacedCaret(L, p);
  } else {
    for (int slot = SlotsOfToken(d.ScoreText, d.CursorPos); slot > 0; --slot) {
      float& x = L.caret.CaretX;
      const auto c = static_cast<float>(std::lround(x - FirstSlotX(d)));
      if (OnFirstSystem(L.caret) || c > 0) {
        x -= page::StepWidth;
      } else {
        // From the first slot of a system to the last slot of the one above.
        CaretToPreviousSystem(L.caret, L.PagesGrow(), L.walk.Systems);
        x = page::BreakX + c;
      }
    }
  }
  d.CursorPos = p;
  DrawCaret(L);
}

void Editor::TusSaga(int length) {
  Document& d = L.doc;
  if (d.CursorPos >= length || d.BracketTextEntry) {
    Beep(d.BracketTextEntry ? refusal::InBracketText : refusal::AtEnd);
    return;
  }
  DrawCaret(L);  // erases
  BirAdimSaga(d.ScoreText, d.CursorPos);
  if (MeasuredLayout(L)) {
    L.caret = PlacedCaret(L, d.CursorPos);
  } else {
    for (int slot = SlotsOfToken(d.ScoreText, d.CursorPos); slot > 0; --slot) {
      float& x = L.caret.CaretX;
      if (x < page::BreakX) {
        x += page::StepWidth;
      } else {
        // From the last slot of a system to the first slot of the next.
        CaretToNextSystem(L.caret, L.PagesGrow(), L.walk.Systems);
        x = FirstSlotX(d);
      }
    }
  }
  DrawCaret(L);
}

std::optional<int> Editor::SystemAbove(int p) const {
  const Document& d = L.doc;
  if (p == 0) return {};
  // Back over as many slots as a system holds; tokens that take no slot are
  // crossed without being counted, a change of time counts its slots.
  const auto skipSlotless = [&d](int& q) {
    while (q > 0 && SlotsOfToken(d.ScoreText, q) == 0) BirAdimSola(d.ScoreText, q);
  };
  for (int slots = 0; slots < d.LineSlots;) {
    skipSlotless(p);
    if (p <= 0) return {};
    slots += SlotsOfToken(d.ScoreText, p);
    BirAdimSola(d.ScoreText, p);
  }
  // With no slot token left before the landing place, the cursor stood on
  // the first system: there is no system above it.
  int q = p;
  skipSlotless(q);
  if (q <= 0) return {};
  return p;
}

std::optional<int> Editor::SystemBelow(int p, int length) const {
  const Document& d = L.doc;
  for (int slots = 0; slots < d.LineSlots;) {
    BirAdimSaga(d.ScoreText, p);
    if (p > length) return {};  // fewer slot tokens than a system holds follow
    // A token that takes no slot is not counted: the next one is.
    while (p <= length && SlotsOfToken(d.ScoreText, p) == 0) BirAdimSaga(d.ScoreText, p);
    slots += std::max(1, SlotsOfToken(d.ScoreText, p));
  }
  if (p > length) return {};
  return p;
}

void Editor::TusYukari(int) {
  Document& d = L.doc;
  if (d.BracketTextEntry) {
    Beep(refusal::InBracketText);
    return;
  }
  if (MeasuredLayout(L)) {
    MoveBySystems(-1);
    return;
  }
  const std::optional<int> p = SystemAbove(d.CursorPos);
  if (!p) {
    Beep(refusal::NoSystemAbove);
    return;
  }
  DrawCaret(L);  // erases
  d.CursorPos = *p;
  CaretToPreviousSystem(L.caret, L.PagesGrow(), L.walk.Systems);
  DrawCaret(L);
}

void Editor::TusAsagi(int length) {
  Document& d = L.doc;
  if (d.BracketTextEntry) {
    Beep(refusal::InBracketText);
    return;
  }
  if (MeasuredLayout(L)) {
    MoveBySystems(1);
    return;
  }
  const std::optional<int> p = SystemBelow(d.CursorPos, length);
  if (!p) {
    Beep(refusal::NoSystemBelow);
    return;
  }
  DrawCaret(L);  // erases
  d.CursorPos = *p;
  CaretToNextSystem(L.caret, L.PagesGrow(), L.walk.Systems);
  DrawCaret(L);
}

int Editor::MoveBySystems(int systems) {
  Document& d = L.doc;
  if (d.BracketTextEntry) {
    Beep(refusal::InBracketText);
    return 0;
  }
  DropSelection();
  const int length = d.Length();
  int p = d.CursorPos;
  int moved = 0;
  std::optional<WalkState> fresh;
  const WalkState* placed = MeasuredLayout(L) ? &Placed(L, fresh) : nullptr;
  for (; moved < std::abs(systems); ++moved) {
    const std::optional<int> next = placed != nullptr ? PlacedSystemStep(d, *placed, p, systems < 0 ? -1 : 1)
                                    : systems < 0 ? SystemAbove(p)
                                                  : SystemBelow(p, length);
    if (!next) break;
    p = *next;
  }
  if (moved == 0) {
    Beep(systems < 0 ? refusal::NoSystemAbove : refusal::NoSystemBelow);
    return 0;
  }
  DrawCaret(L);  // erases
  d.CursorPos = p;
  if (placed != nullptr) {
    L.caret = placed->CaretPlaces[static_cast<std::size_t>(p)];
  } else {
    for (int k = 0; k < moved; ++k) {
      if (systems < 0) CaretToPreviousSystem(L.caret, L.PagesGrow(), L.walk.Systems);
      else CaretToNextSystem(L.caret, L.PagesGrow(), L.walk.Systems);
    }
  }
  DrawCaret(L);
  return moved;
}

void Editor::TusGeri(int) {
  Document& d = L.doc;
  if (d.CursorPos == 0) {
    Beep(refusal::AtStart);
    return;
  }
  const int old = d.CursorPos;
  int from = old;
  BirAdimSola(d.ScoreText, from);
  int to = old;  // the characters from + 1 .. to go
  if (d.BracketTextEntry && d.At(old) == BracketOpen) {
    // The "[" of the text being typed: its closing quote goes with it and
    // the entry ends, so that no quote is left without its "[".
    if (d.At(old + 1) == BracketTextEnd) to = old + 1;
    d.BracketTextEntry = false;
  }
  d.ScoreText.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  d.CursorPos = from;
  DrawScore(L);
  d.Modified = true;
}

void Editor::TusSil(int length) {
  Document& d = L.doc;
  if (d.CursorPos >= length || d.BracketTextEntry) {
    Beep(d.BracketTextEntry ? refusal::InBracketText : refusal::AtEnd);
    return;
  }
  int p = d.CursorPos;
  BirAdimSaga(d.ScoreText, p);
  const int to = std::min(p, d.Length());
  d.ScoreText.erase(static_cast<std::size_t>(d.CursorPos), static_cast<std::size_t>(to - d.CursorPos));
  DrawScore(L);
  d.Modified = true;
}

}  // namespace ulvo
