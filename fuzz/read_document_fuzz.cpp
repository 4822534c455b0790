// Any bytes as a .ulv file: the reader either refuses them with a message or
// gives a document that lays out on both targets.
#include <cstdint>
#include <string_view>

#include "FuzzPage.h"
#include "document/FileFormat.h"
#include "walk/DrawScore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ulvo;
  const ReadOutcome read = ParseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.ok) {
    if (read.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  fuzz::FuzzPage page;
  page.doc.ScoreText = read.file.ScoreText;
  page.doc.KeySignature = read.file.KeySignature;
  page.doc.TimeSignature = read.file.TimeSignature;
  page.doc.Extension = read.file.Extension;
  page.doc.UpdateLineSlots();
  DrawScore(page.layout);
  page.UsePrinter();
  DrawScore(page.layout);
  // What was read writes back to the same bytes' meaning.
  const ReadOutcome again = ParseDocument(EncodeDocument(page.doc));
  if (!again.ok || again.file.ScoreText != read.file.ScoreText ||
      !(again.file.KeySignature == read.file.KeySignature) ||
      !(again.file.TimeSignature == read.file.TimeSignature) || !(again.file.Extension == read.file.Extension))
    __builtin_trap();
  return 0;
}
