#include "walk/MarkDrawing.h"

#include <algorithm>

#include "render/FontMetrics.h"
#include "render/Ilerle.h"
#include "render/KeptAttributes.h"
#include "render/PageGeometry.h"
#include "render/Staff.h"
#include "score/Alphabets.h"
#include "walk/AboveStaff.h"
#include "walk/TempoMark.h"
#include "walk/TextPlaces.h"

namespace ulvo {

namespace {

constexpr float WordsFontSize = 9;     // the usul's name, the tempo, a jump
constexpr float SectionFontSize = 10;  // a section's name in its box
constexpr float TextTop = 1250;  // a little over a bracket text: clear of the stems
constexpr float Gap = 120;      // between two texts above the staff
constexpr float BoxPadding = 60;  // around a section's name
constexpr float BarLineDX = 60;   // a bar's last line right of its slot's pen

// A time signature with a number of two digits takes two slots.
bool Wide(const TimeSignature& time) { return time.Beats > 9 || time.BeatUnit > 9; }

std::u16string_view Trimmed(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// The left end of a text of the given width above the staff that would start
// at x: inside the staff's right end, so that a mark at the end of a system
// stays on the page, and clear of the text of the mark before it on the
// same system: after it, or where that runs past the staff's end, before it.
// Two marks at one place stay legible. The extent is noted for the next.
float PlaceAbove(Layout& L, float x, float width) {
  WalkState& w = L.walk;
  x = std::max(page::StaffLeft, std::min(x, page::StaffRight - width));
  if (w.MarkTextPage != L.pen.Page || w.MarkTextY != L.pen.PenY) {
    w.MarkTextPage = L.pen.Page;
    w.MarkTextY = L.pen.PenY;
    w.MarkTextLeft = x;
    w.MarkTextRight = x + width;
    return x;
  }
  if (x < w.MarkTextRight + Gap && x + width + Gap > w.MarkTextLeft) {
    x = w.MarkTextRight + Gap;
    if (x + width > page::StaffRight) x = std::max(page::StaffLeft, w.MarkTextLeft - Gap - width);
  }
  w.MarkTextLeft = x;
  w.MarkTextRight = x + width;
  return x;
}

// Where a jump's words begin: at its place, or, in the measure layout, for
// a jump that ends a passage (D.C., D.S., Fine, To Coda) right after a bar
// line (and the "]" of an ending closed there), ending at that line over the
// bar it closes, as an edition prints it. "Coda" heads the passage it
// begins and stays at its place.
float JumpLeft(const Layout& L, const music::ScoreMark& mark, const BracketStart& start, float width) {
  const float x = start.X + page::BracketTextDX;
  int before = start.Index - 1;
  if (before >= 1 && L.doc.At(before) == BracketClose) --before;
  if (!L.walk.Plan.Active || mark.jump == music::JumpWord::Coda || before < 1 || !IsBarSymbol(L.doc.At(before)))
    return x;
  const float left = start.X + BarLineDX - width;  // the bar's last line stands at its slot's x + 60
  // A bar that ends the system before the words' own: they stay at their place.
  return left >= page::SignatureEndX(L.doc.KeySignature.Count()) ? left : x;
}

// The usul's name and the tempo ("♩ = 120", the note of the lower number)
// above the staff, from the left end of the time signature.
void MeterWords(Layout& L, const music::ScoreMark& mark, float left, int group) {
  const std::u16string_view name = Trimmed(mark.usul);
  if (name.empty() && mark.tempo <= 0) return;
  const float nameWidth = font::TextWidth(name, WordsFontSize);
  const float tempoWidth = mark.tempo > 0 ? TempoMarkWidth(mark.tempo, WordsFontSize) : 0;
  const float between = !name.empty() && mark.tempo > 0 ? Gap : 0;
  DrawTarget& t = L.target();
  const float top = L.pen.PenY - TextTop;
  const float x = PlaceAbove(L, left, nameWidth + between + tempoWidth);
  const AboveStaffCalls above(L.walk, group, L.pen.Page, L.pen.PenY);
  if (!name.empty()) {
    const TextCalls placed(L.walk, TextPlace::Kind::Usul, group);
    PrintAt(t, x, top, WordsFontSize, name);
  }
  if (mark.tempo > 0) {
    const TextCalls placed(L.walk, TextPlace::Kind::Tempo, group);
    DrawTempoMark(L, x + nameWidth + between, top, mark.time.BeatUnit, mark.tempo, WordsFontSize);
  }
}

// The numbers in a slot of their own, as the opening time signature stands;
// numbers of two digits in two slots, centred between them.
void DrawMeter(Layout& L, const music::ScoreMark& mark, int quote, int group) {
  Ilerle(L);
  L.walk.MarkSlots.push_back(quote);
  const bool wide = Wide(mark.time);
  const float shift = wide ? 60.0f : 0.0f;
  L.pen.PenX += shift;
  DrawTimeNumbers(L, mark.time);
  const float left = L.pen.PenX - (wide ? 120.0f : 60.0f) + font::TextWidth(u" ", page::TimeFontSize);
  MeterWords(L, mark, left, group);
  L.pen.PenX -= shift;
  if (!wide) return;
  Ilerle(L);
  L.walk.MarkSlots.push_back(quote);
}

void DrawSection(Layout& L, std::u16string_view name, float x, int group) {
  DrawTarget& t = L.target();
  const float width = font::TextWidth(name, SectionFontSize);
  const float left = PlaceAbove(L, x, width + 2 * BoxPadding);
  const AboveStaffCalls above(L.walk, group, L.pen.Page, L.pen.PenY);
  const TextCalls placed(L.walk, TextPlace::Kind::Section, group);
  const float top = L.pen.PenY - TextTop;
  PrintAt(t, left + BoxPadding, top, SectionFontSize, name);
  const float height = font::Ascent(SectionFontSize) + font::Descent(SectionFontSize);
  t.DrawWidth = L.widths.ThinWidth;
  t.FillStyle = FillTransparent;
  t.Line(left, top - BoxPadding / 2, left + width + 2 * BoxPadding, top + height, std::nullopt, true);
}

}  // namespace

std::optional<music::ScoreMark> MarkOpenedAt(std::u16string_view text, int open) {
  const auto n = static_cast<int>(text.size());
  if (open < 1 || open > n || text[static_cast<std::size_t>(open - 1)] != BracketOpen) return std::nullopt;
  int quote = open + 1;
  while (quote <= n && text[static_cast<std::size_t>(quote - 1)] != BracketTextEnd) ++quote;
  if (quote + 1 > n || text[static_cast<std::size_t>(quote)] != BracketClose) return std::nullopt;
  music::ScoreMark mark =
      music::ParseMark(text.substr(static_cast<std::size_t>(open), static_cast<std::size_t>(quote - open - 1)));
  if (mark.kind == music::MarkKind::None || Trimmed(mark.text).empty()) return std::nullopt;
  return mark;
}

int MarkSlotsEndingAt(std::u16string_view text, int quote) {
  if (quote < 2 || quote > static_cast<int>(text.size()) || text[static_cast<std::size_t>(quote - 1)] != BracketTextEnd)
    return 0;
  int open = quote - 1;
  while (open >= 1 && text[static_cast<std::size_t>(open - 1)] != BracketOpen &&
         text[static_cast<std::size_t>(open - 1)] != BracketTextEnd)
    --open;
  const std::optional<music::ScoreMark> mark = MarkOpenedAt(text, open);
  if (!mark || mark->kind != music::MarkKind::Meter) return 0;
  return Wide(mark->time) ? 2 : 1;
}

void DrawMark(Layout& L, const music::ScoreMark& mark, const BracketStart& start, int quote) {
  DrawTarget& t = L.target();
  const KeptAttributes kept(t);
  t.FontTransparent = true;
  const float x = start.X + page::BracketTextDX;
  switch (mark.kind) {
    case music::MarkKind::Meter:
      DrawMeter(L, mark, quote, start.Index);
      break;
    case music::MarkKind::Section:
      DrawSection(L, Trimmed(mark.text), x, start.Index);
      break;
    case music::MarkKind::Jump: {
      const std::u16string_view words = Trimmed(mark.text);
      const float width = font::TextWidth(words, WordsFontSize);
      const AboveStaffCalls above(L.walk, start.Index, L.pen.Page, L.pen.PenY);
      const TextCalls placed(L.walk, TextPlace::Kind::Jump, start.Index);
      PrintAt(t, PlaceAbove(L, JumpLeft(L, mark, start, width), width), L.pen.PenY - TextTop, WordsFontSize, words);
      break;
    }
    case music::MarkKind::None:
      break;
  }
}

}  // namespace ulvo
