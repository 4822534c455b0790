/*
 * Turns the document's settings and the music into one playback order, performs it, then looks up
 * each mark's lyric line through that same order.
 */
#include "interchange/ScorePerformance.h"

#include "music/PlaybackOrder.h"
#include "music/SungLines.h"

namespace ulvo::interchange {

Performance PerformDocument(const Document& doc, const music::Music& music, int from, int program, bool usul) {
  PlaySettings settings;
  settings.ahenk = doc.Extension.Ahenk;
  settings.tempo = TempoOf(doc);
  settings.time = doc.TimeSignature;
  settings.program = program;
  settings.usul = doc.Extension.Usul;
  settings.usulPercussion = usul;
  const std::vector<music::PlayedEvent> order = music::PlaybackOrder(music, from);
  Performance out = Perform(music, order, settings);
  // With no lyric line in use, the marks keep the lyricLine that Perform left in them.
  if (doc.Extension.LyricLinesUsed() > 0) {
    const std::vector<int> sung = music::SungLines(music, order, music::SplitLyricLines(doc.Extension));
    // The index is unchecked: sung must come from the very order given to Perform, or played could
    // pick another event's line or run past the end.
    for (SoundingMark& mark : out.marks) mark.lyricLine = sung[static_cast<std::size_t>(mark.played)];
  }
  return out;
}

}  // namespace ulvo::interchange
