#include "interchange/SourceLimits.h"

#include "score/Document.h"
#include "score/PlainText.h"

namespace ulvo::interchange {

namespace {

// A whole note written takes two characters ("1S"); dotted values hold less per character.
const Fraction MaxWrittenWholes(MaxScoreLength / 2);

std::string Where(const std::string& measure) {
  return measure.empty() ? std::string() : " (" + measure + ". ölçüde)";
}

}  // namespace

bool SourceLimits::AddItems(std::size_t count, const std::string& measure) {
  if (Exceeded()) return false;
  items_ += count;
  if (items_ <= static_cast<std::size_t>(MaxScoreLength)) return true;
  refusal_ = "Dosya bir nota metnine sığmıyor: notaları, esleri ve ölçü çizgileri " + GroupedCount(MaxScoreLength) +
             " karakteri aşıyor" + Where(measure) + "; bir nota metni en çok " + GroupedCount(MaxScoreLength) +
             " karakter olabilir.";
  return false;
}

bool SourceLimits::AddWrittenLength(Fraction length, const std::string& measure) {
  if (Exceeded()) return false;
  if (length.Positive()) wholes_ = wholes_ + length;
  if (wholes_ <= MaxWrittenWholes) return true;
  refusal_ = "Dosya bir nota metnine sığmıyor: notalarının süreleri " + GroupedCount(MaxWrittenWholes.num) +
             " birliği aşıyor" + Where(measure) + "; bir nota metni en çok " + GroupedCount(MaxScoreLength) +
             " karakter olabilir.";
  return false;
}

std::string MeasureLabel(std::string_view number) { return Shortened(number, MaxMeasureLabel); }

}  // namespace ulvo::interchange
