#pragma once
// The recording page for the fuzz targets: no screen, no windows, every beep
// and message counted but kept out of the drawing calls.
#include "render/RecordingPage.h"
#include "walk/DrawScore.h"

namespace ulvo::fuzz {

struct FuzzPage : RecordingPage {
  FuzzPage() { platform.log = nullptr; }
};

// Whether the document's text, laid out afresh on a page of its own, runs
// past the last system.
inline bool Overflows(const Document& doc) {
  FuzzPage fresh;
  fresh.doc.ScoreText = doc.ScoreText;
  fresh.doc.KeySignature = doc.KeySignature;
  fresh.doc.UpdateLineSlots();
  return DrawScore(fresh.layout).PageFull;
}

// Bytes as UTF-16 code units, two at a time (an odd last byte alone).
inline std::u16string TextFromBytes(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i < size; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (i + 1 < size ? data[i + 1] << 8 : 0)));
  return text;
}

}  // namespace ulvo::fuzz
