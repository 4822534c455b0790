#include "render/Notes.h"

#include "render/Ilerle.h"
#include "render/PageGeometry.h"

namespace ulvo {

namespace {
using page::HighestPitchGraceDown;
using page::HighestPitchStemUp;
using page::StemLength;
}  // namespace

void DrawNote(Layout& L, int16_t p, char16_t d, int i) {
  Ilerle(L);
  const float x = L.pen.PenX;
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.NoteWidth;
  t.FillStyle = (d == u'2' || d == u'1') ? FillTransparent : FillSolid;
  t.FillColor = Black;
  const float yHead = L.pen.PenY - page::PitchStep * static_cast<float>(p);
  DrawNoteHead(L, p, yHead, d);
  NoteHeadPlaced(L, i);
  if (d == u'0') {
    DrawGraceNote(L, yHead, p > HighestPitchGraceDown);
  } else if (d > u'1') {
    if (p <= HighestPitchStemUp) {
      t.Line(x + 120, yHead, x + 120, yHead - StemLength);
      L.walk.SetStem(i, +1);
    } else {
      t.Line(x, yHead, x, yHead + StemLength);
      L.walk.SetStem(i, -1);
    }
  }
}

void NoteHeadPlaced(Layout& L, int i) { L.walk.Heads.push_back({i, L.pen.PenX, L.pen.PenY, L.pen.Page}); }

void DrawNoteHead(Layout& L, int16_t p, float yHead, char16_t d) {
  const float x = L.pen.PenX;
  const float y = L.pen.PenY;
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.NoteWidth;
  t.Circle(x + 60, yHead, d == u'0' ? 30.0f : 60.0f);
  // Ledger lines on the odd positions outside the staff (5, 3, 1 below;
  // 17, 19, 21, 23 above), 180 twips long and centred on the head.
  auto ledger = [&](int k) {
    const float yk = y - page::PitchStep * static_cast<float>(k);
    t.Line(x - 30, yk, x + 150, yk);
  };
  for (int k = 5; k >= p; k -= 2) ledger(k);
  for (int k = 17; k <= p; k += 2) ledger(k);
}

// A small note with a short stem, a slash through it, a straight flag and a
// tie arc towards the next note. Above the middle line the stem goes up.
void DrawGraceNote(Layout& L, float yHead, bool up) {
  const float x = L.pen.PenX;
  DrawTarget& t = L.target();
  t.DrawWidth = L.widths.ThinWidth;
  if (up) {
    t.Line(x + 90, yHead, x + 90, yHead - 210);
    t.Line(x + 30, yHead - 105, x + 180, yHead - 180);
    t.Arc(x + 180, yHead + 30, 150, std::nullopt, page::SevenTwelfthsTurn, page::FiveSixthsTurn);
    t.DrawWidth = L.widths.NoteWidth;
    t.Line(x + 90, yHead - 210, x + 150, yHead - 105);
  } else {
    t.Line(x + 30, yHead, x + 30, yHead + 210);
    t.Line(x, yHead + 105, x + 120, yHead + 180);
    t.Arc(x + 180, yHead, 150, std::nullopt, page::TwelfthTurn, page::ThirdTurn);
    t.DrawWidth = L.widths.NoteWidth;
    t.Line(x + 30, yHead + 210, x + 90, yHead + 105);
  }
}

}  // namespace ulvo
