#pragma once
// A document drawn on recording targets, for the fuzz targets: no screen, no
// windows, every beep and message swallowed.
#include "platform/Platform.h"
#include "render/DrawScore.h"
#include "render/Layout.h"
#include "render/RecordingTarget.h"
#include "score/Document.h"

namespace ulvo::fuzz {

struct FuzzPage {
  Document doc;
  RecordingTarget screen;
  RecordingTarget printer;
  Platform platform;
  Layout layout{doc, screen, platform};

  void UsePrinter() {
    layout.DrawTarget = &printer;
    layout.widths = PenWidths::Printer();
    printer.FillStyle = 1;
  }
};

// Whether the document's text, laid out afresh on a page of its own, runs
// past the last system.
inline bool Overflows(const Document& doc) {
  FuzzPage fresh;
  fresh.doc.ScoreText = doc.ScoreText;
  fresh.doc.KeySignature = doc.KeySignature;
  fresh.doc.UpdateLineSlots();
  DrawScore(fresh.layout);
  return fresh.layout.walk.PageFull;
}

// Bytes as UTF-16 code units, two at a time (an odd last byte alone).
inline std::u16string TextFromBytes(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i < size; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (i + 1 < size ? data[i + 1] << 8 : 0)));
  return text;
}

}  // namespace ulvo::fuzz
