#pragma once
// The drawing state of the page: where drawing goes, the pen, the caret, the
// line widths, the layout options and what the layout walk keeps between the
// characters of one walk. One Layout lives as long as the program; every
// routine that draws takes it explicitly. The beam, arc and glyph passes keep
// their working values to themselves.
#include <cstdint>
#include <vector>

#include "platform/DrawTarget.h"
#include "platform/PenWidths.h"
#include "platform/Platform.h"
#include "render/SlotPlan.h"
#include "score/Document.h"

namespace ulvo {

struct Pen {
  float PenX = 720;  // x of the current slot
  float PenY = 2400; // base line of the current system, on its page
  int Page = 1;      // pages after the first only when the page limit is off
};

struct Caret {
  float CaretX = 720;  // pen position of the character left of the cursor
  float CaretY = 2400; // base line of the caret's system, on its page
  int Page = 1;
};

struct BracketStart {
  float X = 0;  // 0 = no bracket recorded
  float Y = 0;
  int Index = 0;
  int Page = 1;
  bool Mark = false;  // a "§" mark: drawn as what it means, not as a bracket
};

// Where the walk drew the head of the note whose pitch letter is at Index:
// the slot's pen position, for what is placed under the notes afterwards.
struct HeadPlace {
  int Index = 0;
  float X = 0;
  float Y = 0;  // the system's base line
  int Page = 1;
};

// The measure layout: calls of one text above the staff (a bracket with its
// text, a mark) drawn on one system, From..To among the recorded calls.
// Group names the text: the position of its "[" (or of a lone "]").
struct AboveStaffSpan {
  std::size_t From = 0;
  std::size_t To = 0;
  int Group = 0;
  int Page = 1;
  float BaseLine = 0;
  bool Bracket = false;  // a bracket's line, hooks or text, not a mark
};

struct PaintItem;
struct PageLayout;

// A "(" or a ")" or "3" the walk met, for the arcs drawn after it, and how
// many slots of the text came before it.
struct GroupMark {
  int Index = 0;
  bool Open = false;
  int Slots = 0;
};

// A slot the walk took: the pen on it and the planned place after it.
struct SlotTaken {
  Pen At;
  int PlanNext = 0;
  int PlanLine = 0;
};

// A staff system: its page and base line.
struct SystemPlace {
  int Page = 1;
  float BaseLine = 0;
  bool operator==(const SystemPlace&) const = default;
};

// The bits of WalkState::BracketState.
inline constexpr int16_t BracketIsOpen = 1;      // a "[" is open
inline constexpr int16_t BracketTextClosed = 2;  // its text has had its closing quote

// What the layout walk keeps from one character to the next.
struct WalkState {
  // Per score-text position (1-based; index 0 unused): +1 stem up, -1 down,
  // 0 none; a beamed group stores direction times its number of notes at its
  // first duration digit. Sized to the text at the start of every walk.
  std::vector<int16_t> StemDirections;
  ulvo::BracketStart BracketStart;
  int16_t BracketState = 0;  // BracketIsOpen, BracketTextClosed
  int GroupStartIndex = 0;   // position of the pending "("; 0 = none
  float GroupStartX = 0;
  float GroupStartY = 0;
  int GroupStartPage = 1;
  // Every "(", ")" and "3" of the text in order and every slot taken
  // (outside the signatures at a system's start), for the arcs. A stray
  // character in a beamed group (of no alphabet) takes a slot the text's
  // characters do not count.
  std::vector<GroupMark> GroupMarks;
  std::vector<SlotTaken> Slots;
  int StraySlots = 0;
  bool PageFull = false;
  bool PageFullSaid = false;  // the page-full beep (and message) given in this walk
  std::vector<HeadPlace> Heads;  // every note head of this walk, in text order
  // Per cursor position 0..length: the pen at which the walk places the caret
  // when the cursor stands there. Filled by every walk, whatever the cursor.
  std::vector<Caret> CaretPlaces;
  // Every system the walk began, in page order. A layout that spaces its
  // systems by their ink (a score with lyrics) gives them all before the
  // walk, and each break goes to the next of them.
  std::vector<SystemPlace> Systems;
  bool SystemsGiven = false;  // Systems was filled before the walk
  char16_t Duration = u'4';          // the last duration digit met (the one in force)
  // The closing quote of a mark once for each slot it takes (a change of
  // time signature: one, two for a number of two digits), in text order, for
  // the passes after the walk.
  std::vector<int> MarkSlots;
  // From where to where the text of the last mark above the staff reaches,
  // and its system, so that the next one there keeps clear of it.
  float MarkTextLeft = 0;
  float MarkTextRight = 0;
  float MarkTextY = -1;
  int MarkTextPage = 0;
  // The measure layout: the planned places, the next one the walk takes and
  // the planned system the pen stands on. Drawing the clef, key and time
  // signature at a system's start advances slot by slot (InSignatures > 0).
  SlotPlan Plan;
  int PlanNext = 0;
  int PlanLine = 0;
  int InSignatures = 0;
  // The calls recorded so far, when the walk is recorded; the texts above
  // the staff among them and the title block's calls, for the lift that
  // sets those texts clear of the notes once the walk is done.
  const std::vector<PaintItem>* Recorded = nullptr;
  std::vector<AboveStaffSpan> AboveStaff;
  bool TextsMeetSystemAbove = false;  // one of them reaches the ink of the system above its own
  bool TextsNearSystemAbove = false;  // or comes near enough that it may on paper
  std::size_t TitleFrom = 0;
  std::size_t TitleTo = 0;
  // The page being laid out, when the walk's calls are kept: where the
  // walk notes its beamed groups, bar lines and texts.
  PageLayout* Laid = nullptr;

  // Back to the first planned place, for a pass that walks the text again.
  void RewindPlan() {
    PlanNext = 0;
    PlanLine = 0;
  }
  void NoteSlot(const Pen& pen) {
    if (InSignatures == 0) Slots.push_back({pen, PlanNext, PlanLine});
  }
  void NoteGroupMark(int index, bool open) {
    GroupMarks.push_back({index, open, static_cast<int>(Slots.size()) - StraySlots});
  }
  void ResetStems(int textLength) { StemDirections.assign(static_cast<std::size_t>(textLength) + 1, 0); }
  int16_t Stem(int i) const {
    return (i >= 1 && i < static_cast<int>(StemDirections.size())) ? StemDirections[static_cast<std::size_t>(i)] : 0;
  }
  void SetStem(int i, int16_t value) {
    if (i >= 1 && i < static_cast<int>(StemDirections.size())) StemDirections[static_cast<std::size_t>(i)] = value;
  }
  void ResetCaretPlaces(int textLength) { CaretPlaces.assign(static_cast<std::size_t>(textLength) + 1, Caret{}); }
  void RecordCaretPlace(int i, const Pen& pen) {
    if (i >= 0 && i < static_cast<int>(CaretPlaces.size())) CaretPlaces[static_cast<std::size_t>(i)] = {pen.PenX, pen.PenY, pen.Page};
  }
  // Notes the system the pen stands on when it lies after every one noted.
  void NoteSystem(const Pen& pen) {
    if (Systems.empty() || pen.Page > Systems.back().Page ||
        (pen.Page == Systems.back().Page && pen.PenY > Systems.back().BaseLine))
      Systems.push_back({pen.Page, pen.PenY});
  }
  // The system given after the one at (page, baseLine); none when that is
  // the last or not among them.
  const SystemPlace* SystemAfter(int page, float baseLine) const {
    for (std::size_t k = 0; k + 1 < Systems.size(); ++k)
      if (Systems[k].Page == page && Systems[k].BaseLine == baseLine) return &Systems[k + 1];
    return nullptr;
  }
  bool InBracketText() const { return (BracketState & (BracketIsOpen | BracketTextClosed)) == BracketIsOpen; }
  int MarkSlotsAt(int quote) const;
  // How many calls have been recorded (0 when the walk is not recorded).
  std::size_t CallsSoFar() const;
  // The planned place the next advance takes; nullptr beyond the plan.
  const PlannedSlot* NextPlanned() const {
    return PlanNext >= 0 && PlanNext < static_cast<int>(Plan.Slots.size())
               ? &Plan.Slots[static_cast<std::size_t>(PlanNext)]
               : nullptr;
  }
  // Whether the pending "(" stands on the pen's system.
  bool GroupOnSystemOf(const Pen& pen) const { return GroupStartY == pen.PenY && GroupStartPage == pen.Page; }
};

// While the clef, key and time signature are drawn at a system's start the
// pen advances slot by slot, whatever the layout.
class SignatureBlock {
 public:
  explicit SignatureBlock(WalkState& walk) : walk_(walk) { ++walk_.InSignatures; }
  ~SignatureBlock() { --walk_.InSignatures; }
  SignatureBlock(const SignatureBlock&) = delete;
  SignatureBlock& operator=(const SignatureBlock&) = delete;

 private:
  WalkState& walk_;
};

// Where the page goes: the screen shows red marks, the group hooks and the
// caret and draws thicker lines; paper has none of them.
enum class Medium : uint8_t { Screen, Paper };

// The choices that change how a score is laid out, not what it holds.
struct LayoutOptions {
  bool BeamSlopeFixed = false;  // every beam at slope 1 instead of the fitted one
  ulvo::Medium Medium = ulvo::Medium::Screen;
};

struct Layout {
  Layout(Document& document, DrawTarget& screenCanvas, Platform& platform)
      : doc(document), ScoreCanvas(&screenCanvas), DrawTarget(&screenCanvas), platform(platform) {}

  Document& doc;
  ulvo::DrawTarget* ScoreCanvas;  // the screen canvas
  ulvo::DrawTarget* DrawTarget;   // where drawing goes now: the canvas or the printer
  Platform& platform;

  PenWidths widths = PenWidths::Screen();
  Pen pen;
  Caret caret;
  WalkState walk;
  LayoutOptions options;

  // The one question the drawing asks about its medium.
  bool IsPrinter() const { return options.Medium == Medium::Paper; }
  // Whether the score may run on past the last system onto further pages.
  bool PagesGrow() const { return !doc.Extension.PageLimit; }
  ulvo::DrawTarget& target() { return *DrawTarget; }
};

// Makes printer the drawing target as a print run does: the printer widths,
// FillTransparent (closed shapes unfilled unless a routine fills them) and
// transparent text.
void DrawOnPrinter(Layout& L, ulvo::DrawTarget& printer);
// Puts the drawing back on the screen canvas with the screen widths.
void DrawOnScreen(Layout& L);

}  // namespace ulvo
