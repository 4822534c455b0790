#include "interchange/ScorePerformance.h"

#include "music/PlaybackOrder.h"

namespace ulvo::interchange {

Performance PerformDocument(const Document& doc, const music::Music& music, int from, int program, bool usul) {
  PlaySettings settings;
  settings.ahenk = doc.Extension.Ahenk;
  settings.tempo = TempoOf(doc);
  settings.time = doc.TimeSignature;
  settings.program = program;
  settings.usul = doc.Extension.Usul;
  settings.usulPercussion = usul;
  return Perform(music, music::PlaybackOrder(music, from), settings);
}

}  // namespace ulvo::interchange
