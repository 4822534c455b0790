#include "walk/LayOut.h"

#include <algorithm>

#include "arcs/ArcPass.h"
#include "beams/BeamGroup.h"
#include "render/Caret.h"
#include "render/GlyphSlots.h"
#include "render/Ilerle.h"
#include "render/Notes.h"
#include "render/PageGeometry.h"
#include "render/PaintRecorder.h"
#include "render/SmallSymbols.h"
#include "render/Staff.h"
#include "render/WalkRules.h"
#include "walk/AboveStaff.h"
#include "walk/Lyrics.h"
#include "walk/MarkDrawing.h"
#include "walk/MeasurePlan.h"
#include "walk/NoteSyllables.h"
#include "walk/PageNumbers.h"
#include "walk/SystemSpacing.h"
#include "walk/TextPlaces.h"
#include "walk/TitleBlock.h"

namespace ulvo {

namespace {


bool IsUnbeamedDuration(char16_t d) { return d == u'0' || d == u'4' || d == u'2' || d == u'1'; }

// The bracket text from after the "[" at BracketStart.Index up to (not
// including) position end.
std::u16string_view BracketText(const Layout& L, int end) {
  const int from = L.walk.BracketStart.Index + 1;
  if (end <= from) return {};
  return std::u16string_view(L.doc.ScoreText).substr(static_cast<std::size_t>(from - 1),
                                                    static_cast<std::size_t>(end - from));
}

// The closing quote: the text above the bracket; on the screen a red bar
// marks where it ends. The opaque text box hides the staff lines, so they
// are drawn again.
void CloseBracketText(Layout& L, int i) {
  DrawTarget& t = L.target();
  const BracketStart& start = L.walk.BracketStart;
  const std::u16string_view text = BracketText(L, i);
  if (start.Mark) {
    DrawMark(L, music::ParseMark(text), start, i);
    L.walk.BracketState |= BracketTextClosed;
    return;
  }
  const float x = start.X + page::BracketTextDX;
  const float y = start.Y - page::BracketTextAbove;
  {
    const AboveStaffCalls above(L.walk, start.Index, start.Page, start.Y, true);
    t.FontSize = page::BracketFontSize;
    t.CurrentX = x;
    t.CurrentY = y;
    {
      const TextCalls placed(L.walk, TextPlace::Kind::BracketText, start.Index);
      t.Print(text);
    }
    if (!L.IsPrinter()) {
      t.CurrentX = x + t.TextWidth(text);
      t.CurrentY = y;
      t.ForeColor = ScreenRed;
      t.Print(u"|");
      t.ForeColor = Black;
    }
  }
  DrawStaff(L);
  L.walk.BracketState |= BracketTextClosed;
}

void BeamBreakMark(Layout& L) {
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.StaffWidth;
  t.Line(L.pen.PenX + 180, L.pen.PenY - page::GroupMarkTop, L.pen.PenX + 180,
         L.pen.PenY - page::GroupMarkBottom, ScreenRed);
}

void OpenBracket(Layout& L, int i) {
  DrawTarget& t = L.target();
  MoveToNextPlannedSystem(L);  // a bracket over the first notes of a measured line starts on it
  const float x = L.pen.PenX;
  const float y = L.pen.PenY;
  if (MarkOpenedAt(L.doc.ScoreText, i)) {
    // A mark draws no bracket: what it means is drawn at its quote.
    L.walk.BracketStart = {x, y, i, L.pen.Page, true};
    L.walk.BracketState = static_cast<int16_t>((L.walk.BracketState | BracketIsOpen) & ~BracketTextClosed);
    return;
  }
  t.DrawWidth = L.widths.ThinWidth;
  {
    const AboveStaffCalls above(L.walk, i, L.pen.Page, y, true);
    t.Line(x + 60, y - page::BracketLineAbove, x + 60, y - page::BracketHookAbove);
    t.Line(x + 60, y - page::BracketLineAbove, x + 240, y - page::BracketLineAbove);
  }
  L.walk.BracketStart = {x, y, i, L.pen.Page};
  // Its text follows, up to its own quote, even when the bracket before it
  // was never closed by a "]": a bracket text is never drawn as notes.
  L.walk.BracketState = static_cast<int16_t>((L.walk.BracketState | BracketIsOpen) & ~BracketTextClosed);
}

void CloseBracket(Layout& L, int i) {
  DrawTarget& t = L.target();
  // The measure layout ends a bracket that another begins at (a first
  // ending before a second) at the other's hook, as an edition joins them.
  const PlannedSlot* next = L.walk.NextPlanned();
  const bool joined = L.walk.Plan.Active && i < L.doc.Length() && L.doc.At(i + 1) == BracketOpen &&
                      !MarkOpenedAt(L.doc.ScoreText, i + 1) && (next == nullptr || next->Line <= L.walk.PlanLine);
  const float x = L.pen.PenX - (joined ? 180.0f : 0.0f);
  const float y = L.pen.PenY;
  const float top = y - page::BracketLineAbove;
  const BracketStart start = L.walk.BracketStart;
  if (start.Mark) {
    L.walk.BracketStart = {};
    L.walk.BracketState &= ~(BracketIsOpen | BracketTextClosed);
    return;
  }
  t.DrawWidth = L.widths.ThinWidth;
  const AboveStaffCalls above(L.walk, start.X == 0 ? -i : start.Index, L.pen.Page, y, true);
  t.Line(x + 240, top, x + 240, y - page::BracketHookAbove);
  if (start.X == 0) {
    t.Line(x + 240, top, x, top);
  } else if (start.Y == y && start.Page == L.pen.Page) {
    t.Line(x + 240, top, start.X + 60, top);
  } else if (L.walk.Plan.Active) {
    // The measure layout broke the line under the bracket: it goes on from
    // the system's start.
    t.Line(x + 240, top, page::SignatureEndX(L.doc.KeySignature.Count()), top);
  } else {
    // The bracket began on an earlier system: it is not joined across the
    // break; on the screen its end is marked in red.
    L.platform.Beep();
    const bool screen = !L.IsPrinter();
    if (screen) {
      t.ForeColor = ScreenRed;
      t.DrawWidth = L.widths.NoteWidth;
    }
    t.Line(x + 240, top, x + 240, y - page::BracketHookAbove);
    t.Line(x + 240, top, x, top);
    if (screen) {
      t.ForeColor = Black;
      t.DrawWidth = L.widths.ThinWidth;
    }
  }
  L.walk.BracketStart = {};
  L.walk.BracketState &= ~(BracketIsOpen | BracketTextClosed);
}

// One character of the walk; returns the position of the last character it
// consumed (a beam group consumes several).
int WalkCharacter(Layout& L, int i) {
  const Document& doc = L.doc;
  const char16_t c = doc.At(i);
  if (L.walk.InBracketText()) {
    if (c == BracketTextEnd) CloseBracketText(L, i);
    return i;
  }
  if (IsDurationDigit(c)) {
    L.walk.Duration = c;
  } else if (const int16_t p = PositionIn(c, PitchLetters)) {
    const char16_t d = i > 1 ? doc.At(i - 1) : NoChar;
    if (IsUnbeamedDuration(d)) {
      DrawNote(L, p, d, i);
    } else if (IsDurationDigit(d)) {
      return std::max(i, BeamPass(L, i - 1));
    } else {
      // No duration digit before the letter (a damaged text): a quarter note.
      DrawNote(L, p, u'4', i);
    }
  } else if (const int16_t k = PositionIn(c, BarSymbols)) {
    DrawBarLine(L, k);
    if (L.walk.Laid != nullptr) L.walk.Laid->bars.push_back({i, c, L.pen.PenX, L.pen.Page, L.pen.PenY});
  } else if (c == BlankSlot) {
    Ilerle(L);
  } else if (const int16_t a = PositionIn(c, AccidentalSymbols)) {
    DrawAccidentalToken(L, i, a);
  } else if (c == RestSign) {
    DrawRest(L, doc.At(i - 1));
  } else if (c == DotSign) {
    int16_t q = 10;
    if (i > 1) IndexIn(doc.At(i - 1), PitchLetters, q);
    DrawDot(L, q);
  } else if (c == BeamBreak) {
    if (!L.IsPrinter()) BeamBreakMark(L);
  } else if (c == PendingSign) {
    DrawPendingSignSlot(L);
  } else if (const int16_t s = PositionIn(c, SignSymbols)) {
    DrawSignSlot(L, s);
  } else if (c == GroupOpen) {
    OpenGroup(L, i, true);
  } else if (c == SlurClose || c == TripletClose) {
    CloseGroup(L, i);
  } else if (c == BracketOpen) {
    OpenBracket(L, i);
  } else if (c == BracketClose) {
    CloseBracket(L, i);
  }
  return i;
}

// The measure layout: the number of its first bar over every line but the
// first, as ink of that line's system.
void DrawLineBarNumbers(Layout& L) {
  const std::vector<int>& bars = L.walk.Plan.LineBars;
  const Pen pen = L.pen;
  const std::size_t lines = std::min(bars.size(), L.walk.Systems.size());
  for (std::size_t k = 1; k < lines; ++k) {
    if (bars[k] <= 0) continue;
    const SystemPlace& system = L.walk.Systems[k];
    L.pen = {page::SystemStartX, system.BaseLine, system.Page};
    L.target().SetPage(system.Page);
    const TextCalls placed(L.walk, TextPlace::Kind::BarNumber);
    DrawLineBarNumber(L, bars[k]);
  }
  L.pen = pen;
  L.target().SetPage(pen.Page);
}

// A "[" whose text was never closed: all that follows it, beside the bracket.
void PrintUnclosedBracketText(Layout& L) {
  DrawTarget& t = L.target();
  t.FontSize = page::BracketFontSize;
  t.CurrentX = L.walk.BracketStart.X + 240;
  t.CurrentY = L.walk.BracketStart.Y - 1080;
  const Pen pen = L.pen;
  L.pen = {L.walk.BracketStart.X, L.walk.BracketStart.Y, L.walk.BracketStart.Page};  // its system
  t.SetPage(L.pen.Page);
  {
    const AboveStaffCalls above(L.walk, L.walk.BracketStart.Index, L.pen.Page, L.pen.PenY, true);
    const TextCalls placed(L.walk, TextPlace::Kind::BracketText, L.walk.BracketStart.Index);
    t.Print(BracketText(L, L.doc.Length() + 1));
  }
  L.pen = pen;
  t.SetPage(L.pen.Page);
  DrawStaff(L);
}

// The whole walk: the first system with clef, key and time signature, every
// token of the text at the pen, the caret at the cursor, the page numbers,
// the arc pass, then the lyrics (sung, when given) under each system's ink.
// ink: the ink of the systems without the lyrics, when it is measured: for
// the lyrics, texts above the staff, or where inkWanted.
void WalkScore(Layout& L, PaintRecorder& recorder, PageLayout& page, const NoteSyllables* sung,
               std::vector<SystemInk>& ink, bool inkWanted, const std::vector<SystemInk>* rowsBy) {
  L.walk.PageFullSaid = false;
  L.walk.ResetStems(L.doc.Length());
  L.walk.Heads.clear();
  L.walk.ResetCaretPlaces(L.doc.Length());
  // A bracket start left over from an earlier drawing belongs to no "[" of
  // this one.
  L.walk.BracketStart = {};
  L.walk.MarkSlots.clear();
  L.walk.MarkTextY = -1;
  L.walk.AboveStaff.clear();
  ClearCanvas(L);
  DrawStaff(L);
  DrawClef(L);
  DrawTimeSignature(L);
  L.walk.TitleFrom = L.walk.CallsSoFar();
  DrawTitleBlock(L);
  L.walk.TitleTo = L.walk.CallsSoFar();
  L.walk.RecordCaretPlace(0, L.pen);
  if (L.doc.CursorPos == 0) {
    L.caret = {L.pen.PenX, L.pen.PenY, L.pen.Page};
    DrawCaret(L);
  }

  L.walk.GroupMarks.clear();
  L.walk.Slots.clear();
  L.walk.Slots.reserve(static_cast<std::size_t>(L.doc.Length()));
  L.walk.StraySlots = 0;
  for (int i = 1; i <= L.doc.Length(); ++i) {
    i = WalkCharacter(L, i);
    PlaceCaretIfAt(L, i);
  }

  DrawLineBarNumbers(L);
  recorder.FollowNone();  // the page numbers belong to no system
  DrawPageNumbers(L, L.pen.Page);
  recorder.Follow(L.pen);
  ArcPass(L, page.arcs);
  if (L.walk.InBracketText()) PrintUnclosedBracketText(L);
  // The ink is measured where something is placed by it: the lyrics under
  // it, texts above the staff over it, systems spaced by it.
  const bool measured = inkWanted || sung != nullptr || !L.walk.AboveStaff.empty();
  if (measured) NoteInk(page);
  const TextsAndSystemAbove above = LiftAboveStaffTexts(page, L.walk);
  L.walk.TextsMeetSystemAbove = above.meet;
  L.walk.TextsNearSystemAbove = above.mayMeetOnPaper;
  ink.clear();
  if (measured) ink = page.systems;
  if (sung != nullptr) DrawLyrics(L, *sung, rowsBy != nullptr ? *rowsBy : ink);
  L.walk.BracketState = 0;
  L.walk.GroupStartIndex = 0;
  DrawClef(L);
  if (measured) NoteInk(page);
}

// The layout with the systems where given (none: at the fixed pitch) and
// the lyrics when sung is given; ink: the ink of its systems without them,
// when measured (inkWanted, lyrics, texts above the staff).
// storage: the items of a layout done with, whose memory the walk reuses.
// inkOnly: the layout is only measured (its systems' ink and places), its
// calls are not kept. rowsBy: the ink the rows of lyrics stand under, when
// not this layout's own.
PageLayout Walked(const Document& doc, const LayoutOptions& options, const SlotPlan& plan,
                  std::vector<SystemPlace> given, const NoteSyllables* sung, std::vector<SystemInk>& ink,
                  bool inkWanted, std::vector<PaintItem> storage = {}, bool inkOnly = false,
                  const std::vector<SystemInk>* rowsBy = nullptr) {
  PageLayout page;
  storage.clear();
  page.items = std::move(storage);
  PaintRecorder recorder(page);
  if (inkOnly) recorder.KeepInkOnly();
  EventRecorder events(page);
  // The walk reads the document only; it works on a copy because the
  // editing state it shares with the editor holds the document by reference.
  Document walked = doc;
  Layout L(walked, recorder, events);
  recorder.Follow(L.pen);
  L.options = options;
  if (options.Medium == Medium::Paper) {
    L.widths = PenWidths::Printer();
    recorder.FillStyle = FillTransparent;
    recorder.FontTransparent = true;
  }
  L.caret.Page = 0;  // not placed yet
  L.walk.SystemsGiven = !given.empty();
  L.walk.Systems = std::move(given);
  L.walk.Duration = doc.CurrentDuration;
  L.walk.Plan = plan;
  L.walk.Recorded = &page.items;
  if (!inkOnly) {
    // About three calls a character: one allocation for nearly every page;
    // a beamed group or a bar line takes two characters at least.
    const auto length = static_cast<std::size_t>(doc.Length());
    page.items.reserve(length * 3 + 256);
    page.beams.reserve(length / 4 + 1);
    page.bars.reserve(length / 2 + 1);
    L.walk.Laid = &page;
  }
  WalkScore(L, recorder, page, sung, ink, inkWanted || inkOnly, rowsBy);
  if (L.caret.Page != 0) page.caret = L.caret;
  page.pen = L.pen;
  page.duration = L.walk.Duration;
  L.walk.Recorded = nullptr;  // the calls move with the page
  L.walk.Laid = nullptr;
  page.walk = std::move(L.walk);
  return page;
}

// What a system holds does not change where it stands (the slots, or the
// measure layout's plan, decide it), nor how far its ink reaches from its
// base line, unless an arc joins it to another (its shape then spans the
// gap) or the page runs out: moved from where the layout put them to
// systems, each system's ink moves with it. False, ink untouched, where that
// may not hold.
bool MoveInkWithSystems(const PageLayout& laid, const std::vector<SystemPlace>& systems,
                        std::vector<SystemInk>& ink) {
  const WalkState& walk = laid.walk;
  if (walk.PageFull || systems.size() != walk.Systems.size()) return false;
  const auto heads = [&](int from) {
    return std::lower_bound(walk.Heads.begin(), walk.Heads.end(), from,
                            [](const HeadPlace& h, int index) { return h.Index < index; });
  };
  const auto onArcsSystem = [&](const ArcPlace& arc, int position) {
    if (position < 0 || position >= static_cast<int>(walk.CaretPlaces.size())) return false;
    const Caret& at = walk.CaretPlaces[static_cast<std::size_t>(position)];
    return at.Page == arc.page && at.CaretY == arc.baseLine;
  };
  for (const ArcPlace& arc : laid.arcs) {
    if (!onArcsSystem(arc, arc.open) || !onArcsSystem(arc, arc.close)) return false;
    for (auto h = heads(arc.open); h != walk.Heads.end() && h->Index < arc.close; ++h)
      if (h->Page != arc.page || h->Y != arc.baseLine) return false;
  }
  std::vector<SystemInk> moved = ink;
  for (SystemInk& s : moved) {
    std::size_t k = 0;
    while (k < walk.Systems.size() && (walk.Systems[k].Page != s.page || walk.Systems[k].BaseLine != s.baseLine)) ++k;
    if (k == walk.Systems.size()) return false;
    const float by = systems[k].BaseLine - s.baseLine;
    s = {systems[k].Page, systems[k].BaseLine, s.inkTop + by, s.inkBottom + by};
  }
  ink = std::move(moved);
  return true;
}

}  // namespace

PageLayout LayOut(const Document& doc, const LayoutOptions& options, LayoutRoute* route) {
  const NoteSyllables sung = SyllablesOfNotes(doc);
  std::vector<SystemInk> ink;
  // Where the measure layout breaks its lines does not depend on where the
  // systems stand: planned once for every walk.
  SlotPlan plan = doc.Extension.MeasureLayout ? PlanMeasureLayout(doc, sung) : SlotPlan{};
  // Systems spaced by their ink are spaced by the ink of the printed page,
  // which reaches a little further than the screen's (its beams and flags
  // are doubled, its glyphs drawn in several passes): the screen shows the
  // systems, the rows of lyrics and so the pages where they print.
  LayoutOptions paper = options;
  paper.Medium = Medium::Paper;
  const bool onScreen = options.Medium != Medium::Paper;
  // A score with lyrics in the slot layout is first only measured: its
  // texts above the staff never move, so the ink of its systems is all the
  // next layout asks of this one. Its systems are always spaced, so it is
  // measured on paper.
  PageLayout laid = Walked(doc, sung.empty() ? options : paper, plan, {}, nullptr, ink, !sung.empty(), {},
                           !sung.empty() && !plan.Active);
  std::vector<SystemPlace> placed;  // where the spacing put the systems
  bool spaced = false;
  int reached = laid.pages;
  // A text above the staff (lifted over high notes, or over low ones of the
  // system above) that reaches the system above: the systems move apart by
  // their ink, as for lyrics, where the printed page has it so.
  bool spacing = !sung.empty() || laid.walk.TextsMeetSystemAbove;
  if (sung.empty() && onScreen && laid.walk.TextsNearSystemAbove) {
    std::vector<SystemInk> printed;
    PageLayout onPaper = Walked(doc, paper, plan, {}, nullptr, printed, true);
    spacing = onPaper.walk.TextsMeetSystemAbove;
    if (spacing) {
      onPaper.items = std::move(laid.items);  // its memory for the next walk
      laid = std::move(onPaper);
      ink = std::move(printed);
      reached = laid.pages;
    }
  }
  std::vector<SystemInk> rows;  // the ink the rows of lyrics stand under
  if (spacing) {
    const NoteSyllables* lyrics = sung.empty() ? nullptr : &sung;
    // A score with lyrics is laid out again with its systems spaced by how
    // far the ink of each reaches, until they stand where their ink asks: a
    // slur across a break, or the rest of the score piled on the page's last
    // system, may reach further once the systems have moved. On paper, and
    // in the slot layout only measured; then drawn where the rounds put the
    // systems, on the screen or on paper alike.
    const bool measureOnly = !plan.Active;
    bool moved = false;               // the ink moved with the systems, unwalked
    constexpr int MostRounds = 3;
    for (int round = 0; round < MostRounds; ++round) {
      std::vector<SystemPlace> systems =
          SpaceSystems(laid.walk.Systems, ink, LyricRowsOfSystems(sung, laid.walk), !doc.Extension.PageLimit);
      if (round > 0 && systems == laid.walk.Systems) break;
      if (!systems.empty()) reached = std::max(reached, systems.back().Page);
      spaced = true;
      placed = systems;
      // The places the first layout asks for are where it stands.
      moved = round == 0 && MoveInkWithSystems(laid, placed, ink);
      if (moved) break;
      laid = Walked(doc, paper, plan, std::move(systems), measureOnly ? nullptr : lyrics, ink, true,
                    std::move(laid.items), measureOnly);
      reached = std::max(reached, laid.pages);
    }
    if (onScreen || measureOnly || moved) {
      if (lyrics != nullptr) rows = ink;
      laid = Walked(doc, options, plan, placed, lyrics, ink, true, std::move(laid.items), false,
                    lyrics != nullptr ? &rows : nullptr);
    }
  }
  if (route != nullptr) *route = {std::move(plan), std::move(placed), spaced, reached, std::move(rows)};
  // Only the layout returned has its texts boxed, not the rounds before it.
  BoxTexts(laid);
  return laid;
}

PageLayout LayOutAlong(const Document& doc, const LayoutOptions& options, const LayoutRoute& route) {
  const NoteSyllables sung = route.spaced ? SyllablesOfNotes(doc) : NoteSyllables{};
  std::vector<SystemInk> ink;
  PageLayout laid = Walked(doc, options, route.plan, route.systems, sung.empty() ? nullptr : &sung, ink, false, {},
                           false, route.rows.empty() ? nullptr : &route.rows);
  BoxTexts(laid);
  return laid;
}

PageLayout LayOutOnGrowingPages(const Document& doc, const LayoutOptions& options, LayoutRoute* route) {
  Document growing = doc;
  growing.Extension.PageLimit = false;
  return LayOut(growing, options, route);
}

}  // namespace ulvo
