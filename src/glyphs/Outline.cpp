#include "glyphs/Outline.h"

#include <algorithm>

#include "glyphs/OutlineRecords.h"

namespace ulvo {

namespace {

constexpr double Unit = 60;       // twips per outline unit
constexpr double PassStep = 15;   // twips between the printer's passes
constexpr std::size_t ArcFields = 6;   // numbers per arc record
constexpr std::size_t LineFields = 4;  // numbers per line record

// The glyphs are drawn with 3.14 for pi: a turn to 360 degrees stops just
// short of closing.
double DegreesToRadians(double degrees) { return 3.14 * degrees / 180; }

// A count never reaches past the records the table holds.
std::size_t RecordsToRead(int16_t count, std::size_t tableSize, std::size_t fields) {
  if (count <= 0) return 0;
  return std::min(static_cast<std::size_t>(count), tableSize / fields);
}

}  // namespace

// The tables keep their room from one glyph to the next: sized to the
// glyph's records and written in place.
void StoreOutline(OutlineTables& tables, const GlyphOutline& glyph) {
  if (!glyph.arcs.empty()) {
    tables.OutlineArcs.resize(ArcFields * glyph.arcs.size());
    double* out = tables.OutlineArcs.data();
    for (const ArcRecord& a : glyph.arcs) {
      out[0] = a.X; out[1] = a.Y; out[2] = a.Radius; out[3] = a.Aspect; out[4] = a.StartDeg; out[5] = a.EndDeg;
      out += ArcFields;
    }
  }
  if (!glyph.lines.empty()) {
    tables.OutlineLines.resize(LineFields * glyph.lines.size());
    double* out = tables.OutlineLines.data();
    for (const LineRecord& l : glyph.lines) {
      out[0] = l.X1; out[1] = l.Y1; out[2] = l.X2; out[3] = l.Y2;
      out += LineFields;
    }
  }
}

void DrawOutline(const GlyphSurface& s, float x, float y, const OutlineTables& tables, int16_t passes,
                 int16_t passStepX, int16_t passStepY, int16_t arcCount, int16_t lineCount) {
  DrawTarget& target = s.target;
  int n = 1;
  if (s.paper) {
    target.DrawWidth = s.widths.ThinWidth;
    n = passes;
  } else {
    target.DrawWidth = s.widths.NoteWidth;
  }
  const auto& arcs = tables.OutlineArcs;
  const auto& lines = tables.OutlineLines;
  const std::size_t arcRecords = RecordsToRead(arcCount, arcs.size(), ArcFields);
  const std::size_t lineRecords = RecordsToRead(lineCount, lines.size(), LineFields);

  float penX = x;
  float penY = y;
  for (int pass = 0; pass < n; ++pass) {
    for (std::size_t k = 0; k < arcRecords; ++k) {
      const double* a = &arcs[ArcFields * k];
      target.Arc(static_cast<float>(penX + a[0] * Unit), static_cast<float>(penY - a[1] * Unit),
                 static_cast<float>(a[2] * Unit), std::nullopt, DegreesToRadians(a[4]),
                 DegreesToRadians(a[5]), a[3]);
    }
    for (std::size_t k = 0; k < lineRecords; ++k) {
      const double* l = &lines[LineFields * k];
      target.Line(static_cast<float>(penX + l[0] * Unit), static_cast<float>(penY - l[1] * Unit),
                  static_cast<float>(penX + l[2] * Unit), static_cast<float>(penY - l[3] * Unit));
    }
    penY -= static_cast<float>(PassStep * passStepY);
    penX += static_cast<float>(PassStep * passStepX);
  }
}

void PlaceOutline(OutlineTables& tables, bool paper, int16_t pitch, int16_t arcCount, int16_t lineCount,
                  int16_t small) {
  double k = 1, d = 0;
  if (paper) {
    k = 0.9;
    d = 0.3;
  }
  // Normal size: the reference height 4 lands on the pitch. Small size (the
  // same on both targets): 60 %, one unit further right.
  auto placeX = [&](double x) { return small == 0 ? k * x + d : 0.6 * x + 1; };
  auto placeY = [&](double y) { return small == 0 ? k * y - 4 + d + pitch : 0.6 * y - 2.3 + pitch; };
  auto scale = [&](double r) { return small == 0 ? k * r : 0.6 * r; };

  auto& arcs = tables.OutlineArcs;
  for (std::size_t r = 0; r < RecordsToRead(arcCount, arcs.size(), ArcFields); ++r) {
    double* a = &arcs[ArcFields * r];
    a[0] = placeX(a[0]);
    a[1] = placeY(a[1]);
    a[2] = scale(a[2]);
  }
  auto& lines = tables.OutlineLines;
  for (std::size_t r = 0; r < RecordsToRead(lineCount, lines.size(), LineFields); ++r) {
    double* l = &lines[LineFields * r];
    l[0] = placeX(l[0]);
    l[1] = placeY(l[1]);
    l[2] = placeX(l[2]);
    l[3] = placeY(l[3]);
  }
}

}  // namespace ulvo
