#include "walk/Lyrics.h"

#include <algorithm>
#include <string>

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"
#include "walk/TextPlaces.h"

namespace ulvo {

namespace {

constexpr float LyricFontSize = 8;
constexpr float LyricTopAbove = 230;      // the first row's top above the base line, at most
constexpr float ClearOfInk = 40;          // from the lowest ink down to the first row's top
constexpr float LyricLineDistance = 200;  // from one row of lyrics to the next below it
constexpr float HeadCentreDX = 60;        // the head's centre right of the pen
constexpr float HeadRightDX = 120;        // the head's right edge right of the pen
constexpr float HyphenPad = 30;           // free on either side of a hyphen
constexpr float HyphenEvery = 1200;       // a further hyphen for each this much of a gap
constexpr float ExtenderPad = 30;         // between a syllable and its extender line
// A syllable crowded at a system's end may run this far past the staff, into
// the margin, to stand clear of the one before it.
constexpr float RowRight = page::StaffRight + 480;

// Where the syllable before on this row stands and what follows it.
struct Before {
  bool exists = false;
  int page = 0;
  float base = 0;   // its system's base line
  float top = 0;    // its row's top
  float right = 0;  // where its text, or its line held so far, ends
  bool joins = false;      // a hyphen joins it to the next syllable
  float heldTo = 0;        // the right edge of the last note it is held over (0: none)
  bool SameSystem(const HeadPlace& h) const { return exists && page == h.Page && base == h.Y; }
};

class RowDrawer {
 public:
  RowDrawer(Layout& L, const std::vector<SystemInk>& ink, int line)
      : L_(L), t_(L.target()), ink_(ink), line_(line),
        gap_(font::TextWidth(u" ", LyricFontSize)),
        hyphen_(font::TextWidth(u"-", LyricFontSize)) {}

  void Note(const HeadPlace& head, const music::LyricSlot& slot) {
    if (slot.kind == music::LyricSlot::Kind::Held) {
      Held(head);
    } else {
      Syllable(head, slot);
    }
  }
  // After the last note: the line of a held last syllable.
  void End() { Close(nullptr, 0); }

 private:
  float RowTop(const HeadPlace& head) const {
    for (const SystemInk& s : ink_)
      if (s.page == head.Page && s.baseLine == head.Y)
        return LyricTop(s) + LyricLineDistance * static_cast<float>(line_ - 1);
    return head.Y - LyricTopAbove + LyricLineDistance * static_cast<float>(line_ - 1);
  }

  void On(int page, float base) {
    L_.pen = {L_.pen.PenX, base, page};  // what is drawn belongs to that system
    t_.SetPage(page);
  }

  void Print(float x, float top, std::u16string_view text) {
    t_.CurrentX = x;
    t_.CurrentY = top;
    t_.Print(text);
  }

  // Hyphens from `from` to `to` on the row of before: one in the middle, one
  // more for each further stretch of HyphenEvery.
  void Hyphens(float from, float to) {
    const float room = to - from;
    if (room < hyphen_) return;
    const int count = std::max(1, static_cast<int>(room / HyphenEvery));
    for (int k = 0; k < count; ++k) {
      const float centre = from + room * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
      Print(centre - hyphen_ / 2, before_.top, u"-");
    }
  }

  void Extender(float from, float to) {
    if (to - from < hyphen_) return;
    const float y = before_.top + font::Ascent(LyricFontSize);
    t_.DrawWidth = L_.widths.ThinWidth;
    t_.Line(from, y, to, y);
  }

  // What follows the syllable before up to the next syllable at x on
  // head's system (none: the end of the row or of the syllable's system).
  void Close(const HeadPlace* head, float x) {
    if (!before_.exists) return;
    On(before_.page, before_.base);
    const float heldEnd = std::max(before_.right, before_.heldTo);
    if (!before_.joins) {
      if (heldEnd > before_.right + ExtenderPad) Extender(before_.right + ExtenderPad, heldEnd);
    } else if (head != nullptr && before_.SameSystem(*head)) {
      Hyphens(before_.right, x);
    } else if (head != nullptr) {
      // The word goes on on a later system: a hyphen after the syllable,
      // spread over the notes it is held over.
      Hyphens(before_.right, std::max(heldEnd, before_.right + hyphen_ + 2 * HyphenPad));
    }
  }

  void Held(const HeadPlace& head) {
    if (!before_.exists) return;
    if (!before_.SameSystem(head)) {
      // Held on over a system break: what it draws ends on the system above
      // and goes on from the start of this one.
      Close(before_.joins ? &head : nullptr, 0);
      before_.page = head.Page;
      before_.base = head.Y;
      before_.top = RowTop(head);
      before_.right = page::FirstSlotX(L_.doc.KeySignature.Count()) - ExtenderPad;
      before_.heldTo = 0;
    }
    before_.heldTo = head.X + HeadRightDX;
  }

  void Syllable(const HeadPlace& head, const music::LyricSlot& slot) {
    const float width = font::TextWidth(slot.text, LyricFontSize);
    float x = head.X + HeadCentreDX - width / 2;
    if (before_.SameSystem(head)) {
      // Clear of the one before (with room for a hyphen within a word), as
      // far as the margin allows.
      const float clear = before_.right + (before_.joins ? hyphen_ + 2 * HyphenPad : gap_);
      if (x < clear) x = std::max(std::min(clear, RowRight - width), x);
    }
    Close(&head, x);
    const float top = RowTop(head);
    On(head.Page, head.Y);
    {
      const TextCalls placed(L_.walk, TextPlace::Kind::Syllable, head.Index);
      Print(x, top, slot.text);
    }
    before_ = {true, head.Page, head.Y, top, x + width,
               slot.syllabic == music::Syllabic::Begin || slot.syllabic == music::Syllabic::Middle, 0};
  }

  Layout& L_;
  DrawTarget& t_;
  const std::vector<SystemInk>& ink_;
  const int line_;
  const float gap_;
  const float hyphen_;
  Before before_;
};

}  // namespace

float SyllableDistance(const music::LyricSlot& before, const music::LyricSlot& after) {
  const bool joins = before.syllabic == music::Syllabic::Begin || before.syllabic == music::Syllabic::Middle;
  const float between =
      joins ? font::TextWidth(u"-", LyricFontSize) + 2 * HyphenPad : font::TextWidth(u" ", LyricFontSize);
  return font::TextWidth(before.text, LyricFontSize) / 2 + between + font::TextWidth(after.text, LyricFontSize) / 2;
}

float LyricTop(const SystemInk& ink) { return std::max(ink.baseLine - LyricTopAbove, ink.inkBottom + ClearOfInk); }

float LyricBottom(float top, int rows) {
  if (rows <= 0) return top;
  return top + LyricLineDistance * static_cast<float>(rows - 1) + font::Ascent(LyricFontSize) +
         font::Descent(LyricFontSize);
}

void DrawLyrics(Layout& L, const NoteSyllables& sung, const std::vector<SystemInk>& ink) {
  if (sung.empty()) return;
  DrawTarget& t = L.target();
  const Pen pen = L.pen;
  const bool wasTransparent = t.FontTransparent;
  t.FontTransparent = true;
  t.ForeColor = Black;
  t.FontSize = LyricFontSize;
  for (int line = 1; line <= static_cast<int>(sung.lines.size()); ++line) {
    RowDrawer row(L, ink, line);
    for (const HeadPlace& head : L.walk.Heads)
      if (const music::LyricSlot* slot = sung.At(line, head.Index)) row.Note(head, *slot);
    row.End();
  }
  L.pen = pen;
  t.SetPage(L.pen.Page);
  t.FontTransparent = wasTransparent;
}

}  // namespace ulvo
