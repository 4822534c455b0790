#include "render/Staff.h"

#include <algorithm>
#include <string>

#include "render/GlyphSlots.h"
#include "render/Ilerle.h"
#include "render/KeptAttributes.h"
#include "render/PageGeometry.h"

namespace ulvo {

void ClearCanvas(Layout& L) {
  if (!L.IsPrinter()) L.target().Clear();
  L.pen = {page::SystemStartX, page::FirstSystemY, 1};
  L.walk.NoteSystem(L.pen);
  L.target().SetPage(1);
}

void DrawStaff(Layout& L) {
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.StaffWidth;
  // The measure layout's last system ends at the bar line that closes the
  // piece (final, repeat's end, double): its ink reaches 60 right of its place.
  const SlotPlan& plan = L.walk.Plan;
  const char16_t closing = plan.Slots.empty() ? NoChar : L.doc.At(plan.Slots.back().Index);
  const bool closed = plan.Active && L.walk.PlanLine == plan.Lines - 1 &&
                      (closing == u'!' || closing == u'}' || closing == u'|');
  const float right = closed ? plan.Slots.back().X + 60 : page::StaffRight;
  for (int k : page::StaffLines) {
    const float y = L.pen.PenY - page::PitchStep * static_cast<float>(k);
    t.Line(page::StaffLeft, y, right, y);
  }
}

// The pen enters at 960, right after the clef. Each accidental takes its own
// slot (DrawAccidental advances first), so the first stands at 1080.
void DrawKeySignature(Layout& L) {
  const KeySignature& key = L.doc.KeySignature;
  L.pen.PenX -= 120;
  const int last = std::min<int>(key.Last, static_cast<int>(key.Accidental.size()) - 1);
  for (int e = 0; e <= last; ++e) {
    const auto entry = static_cast<std::size_t>(e);
    DrawAccidental(L, key.Accidental[entry], key.Pitch[entry], 0);
  }
  L.pen.PenX += 120;
  // Later systems leave the time signature's slot empty, on every page.
  if (L.pen.PenY > page::FirstSystemY || L.pen.Page > 1) Ilerle(L);
}

void DrawTimeNumbers(Layout& L, const TimeSignature& time) {
  DrawTarget& t = L.target();
  t.FontSize = page::TimeFontSize;
  auto number = [&](int16_t value, float above) {
    t.CurrentX = L.pen.PenX - (value > 9 ? 120.0f : 60.0f);
    t.CurrentY = L.pen.PenY - above;
    t.Print(NumberText(value));
  };
  number(time.BeatUnit, page::TimeLowerAbove);
  number(time.Beats, page::TimeUpperAbove);
}

void DrawTimeSignature(Layout& L) {
  const SignatureBlock block(L.walk);
  Ilerle(L);
  // The measure layout centres numbers of two digits between their slot
  // and the next, clear of the key signature (the plan leaves that room).
  const TimeSignature& time = L.doc.TimeSignature;
  const float shift = L.walk.Plan.Active && (time.Beats > 9 || time.BeatUnit > 9) ? 60.0f : 0.0f;
  L.pen.PenX += shift;
  DrawTimeNumbers(L, time);
  L.pen.PenX -= shift;
  // The opaque text boxes cover the staff lines on the screen.
  DrawStaff(L);
}

void DrawLineBarNumber(Layout& L, int number) {
  constexpr float FontSize = 8;
  constexpr float Above = 1280;  // the number's top above the base line; the clef reaches up to 1020
  DrawTarget& t = L.target();
  const KeptAttributes kept(t);
  t.FontTransparent = true;
  t.ForeColor = Black;
  const std::string digits = std::to_string(number);
  PrintAt(t, page::StaffLeft, L.pen.PenY - Above, FontSize, std::u16string(digits.begin(), digits.end()));
}

}  // namespace ulvo
