#include "interchange/ImportReport.h"

#include <algorithm>

namespace ulvo::interchange {

void ImportReport::Add(const std::string& what, const std::string& measure) {
  auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.what == what; });
  if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), Kind{what, {}});
  if (!measure.empty() && std::find(kind->measures.begin(), kind->measures.end(), measure) == kind->measures.end())
    kind->measures.push_back(measure);
}

std::vector<std::string> ImportReport::Lines() const {
  std::vector<std::string> lines;
  for (const Kind& k : kinds_) {
    std::string line = k.what;
    for (std::size_t m = 0; m < k.measures.size(); ++m) line += (m == 0 ? ": ölçü " : ", ") + k.measures[m];
    lines.push_back(line + ".");
  }
  return lines;
}

}  // namespace ulvo::interchange
