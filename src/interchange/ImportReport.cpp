#include "interchange/ImportReport.h"

#include "score/PlainText.h"

namespace ulvo::interchange {

namespace {

// Some programs number the measures "9-0", "10-0" (the measure and a part of
// it): a musician reads measure 9. Other labels ("X1", "12a") stay as written.
std::string PlainMeasure(const std::string& label) {
  const std::size_t digits = label.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string::npos || label[digits] != '-') return label;
  const std::string rest = label.substr(digits + 1);
  if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos) return label;
  return label.substr(0, digits);
}

}  // namespace

void ImportReport::Add(const std::string& what, const std::string& label) {
  const std::string measure = PlainMeasure(label);
  const auto [at, added] = index_.try_emplace(what, kinds_.size());
  if (added) kinds_.push_back(Kind{what, {}, {}});
  Kind& kind = kinds_[at->second];
  if (measure.empty() || !kind.seen.insert(measure).second) return;
  if (kind.measures.size() < MeasuresShown) kind.measures.push_back(measure);
}

std::vector<std::string> ImportReport::Lines() const {
  std::vector<std::string> lines;
  for (const Kind& k : kinds_) {
    std::string line = Shortened(k.what, 200);
    for (std::size_t m = 0; m < k.measures.size(); ++m) line += (m == 0 ? ": ölçü " : ", ") + k.measures[m];
    if (k.seen.size() > k.measures.size())
      line += " ve " + GroupedCount(k.seen.size() - k.measures.size()) + " ölçü daha";
    lines.push_back(line + ".");
  }
  return lines;
}

}  // namespace ulvo::interchange
