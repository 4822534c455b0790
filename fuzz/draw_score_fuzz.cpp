// Any text, key signature and cursor laid out on the screen and the printer.
#include <cstdint>

#include "FuzzPage.h"
#include "render/DrawScore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ulvo;
  if (size < 4) return 0;
  fuzz::FuzzPage page;
  // First bytes: key signature size and entries, cursor, slope option.
  const int entries = data[0] % 8;
  page.doc.KeySignature.Last = static_cast<int16_t>(entries - 1);
  for (int e = 0; e < entries; ++e) {
    page.doc.KeySignature.Accidental[static_cast<size_t>(e)] = static_cast<int16_t>(1 + (data[1] + e) % 8);
    page.doc.KeySignature.Pitch[static_cast<size_t>(e)] = static_cast<int16_t>(1 + (data[2] * 7 + e) % 23);
  }
  page.layout.BeamSlopeFixed = data[3] & 1;
  page.doc.UpdateLineSlots();
  page.doc.ScoreText = fuzz::TextFromBytes(data + 4, size - 4);
  page.doc.CursorPos = page.doc.Length() == 0 ? 0 : data[1] % (page.doc.Length() + 1);
  DrawScore(page.layout);
  page.UsePrinter();
  DrawScore(page.layout);
  return 0;
}
