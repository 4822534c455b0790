// Any bytes as a MusicXML file to import (see ImportFuzz.h for what must hold).
#include "ImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ulvo::fuzz::ImportHolds(data, size, ulvo::interchange::ScoreFormat::MusicXml)) __builtin_trap();
  return 0;
}
