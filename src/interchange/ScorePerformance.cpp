#include "interchange/ScorePerformance.h"

#include "music/PlaybackOrder.h"

namespace ulvo::interchange {

Performance PerformDocument(const Document& doc, const music::Music& music, int from, int program) {
  PlaySettings settings;
  settings.ahenk = doc.Extension.Ahenk;
  settings.tempo = TempoOf(doc);
  settings.time = doc.TimeSignature;
  settings.program = program;
  return Perform(music, music::PlaybackOrder(music, from), settings);
}

}  // namespace ulvo::interchange
