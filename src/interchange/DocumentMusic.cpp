#include "interchange/DocumentMusic.h"

#include "music/ReadMusic.h"

namespace ulvo::interchange {

music::Tuning TuningOf(const ExtensionBlock& block) {
  music::Tuning tuning;
  music::KomaTableReading table = music::ParseKomaTable(block.Koma);
  if (table.ok) tuning.koma = std::move(table.entries);
  tuning.ahenk = block.Ahenk;
  return tuning;
}

music::Tempo TempoOf(const Document& doc) { return {doc.Extension.Tempo, doc.TimeSignature.BeatUnit}; }

music::Music MusicOf(const Document& doc) {
  return music::ReadMusic(doc.ScoreText, doc.KeySignature, TuningOf(doc.Extension), TempoOf(doc));
}

std::vector<music::Measure> MeasuresOf(const Document& doc, const music::Music& music) {
  return music::Measures(music, doc.TimeSignature, doc.Extension.Usul);
}

std::vector<music::Measure> BarsThatDoNotAddUp(const Document& doc) {
  return music::BarsThatDoNotAddUp(MeasuresOf(doc, MusicOf(doc)));
}

}  // namespace ulvo::interchange
