#include "interchange/ImportReport.h"

#include "score/PlainText.h"

namespace ulvo::interchange {

void ImportReport::Add(const std::string& what, const std::string& measure) {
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
