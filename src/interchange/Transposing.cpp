#include "interchange/Transposing.h"

#include <cstdlib>

#include "interchange/DocumentMusic.h"
#include "music/Transpose.h"

namespace ulvo::interchange {

std::vector<std::string> TransposeDocument(Document& doc, int komas) {
  const music::Transposition t =
      music::Transpose(doc.ScoreText, doc.KeySignature, TuningOf(doc.Extension), komas);
  std::vector<std::string> report;
  for (int entry : t.unspelledKey)
    report.push_back("Donanım: " + std::to_string(entry + 1) +
                     ". işaret sekiz işaretle tam yazılamıyor; en yakın yazımı alındı");
  for (const music::UnspelledPitch& p : t.unspelled) {
    const int off = p.written - p.wanted;
    report.push_back(std::to_string(p.measure) + ". ölçü: bir nota sekiz işaretle tam yazılamıyor; " +
                     std::to_string(std::abs(off)) + " koma " + (off > 0 ? "tiz" : "pest") + " yazıldı");
  }
  if (t.text != doc.ScoreText || t.key != doc.KeySignature) {
    doc.ScoreText = t.text;
    doc.KeySignature = t.key;
    doc.UpdateLineSlots();
    doc.Modified = true;
  }
  doc.CursorPos = static_cast<int>(doc.ScoreText.size());
  return report;
}

}  // namespace ulvo::interchange
