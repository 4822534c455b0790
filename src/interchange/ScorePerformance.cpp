#include "interchange/ScorePerformance.h"

#include "music/PlaybackOrder.h"
#include "music/ReadMusic.h"
#include "music/Tuning.h"

namespace ulvo::interchange {

namespace {

music::Tempo TempoOf(const Document& doc) {
  return {doc.Extension.Tempo, doc.TimeSignature.BeatUnit};
}

}  // namespace

music::Tuning TuningOf(const Document& doc) {
  music::Tuning tuning;
  const music::KomaTableReading koma = music::ParseKomaTable(doc.Extension.Koma);
  if (koma.ok) tuning.koma = koma.entries;
  tuning.ahenk = doc.Extension.Ahenk;
  return tuning;
}

music::Music MusicOf(const Document& doc) {
  return music::ReadMusic(doc.ScoreText, doc.KeySignature, TuningOf(doc), TempoOf(doc));
}

Performance PerformDocument(const Document& doc, const music::Music& music, int from, int program) {
  PlaySettings settings;
  settings.ahenk = doc.Extension.Ahenk;
  settings.tempo = TempoOf(doc);
  settings.time = doc.TimeSignature;
  settings.program = program;
  return Perform(music, music::PlaybackOrder(music, from), settings);
}

}  // namespace ulvo::interchange
