#include "interchange/BarCheck.h"

#include "interchange/DocumentMusic.h"

namespace ulvo::interchange {

const std::vector<music::Measure>& BarCheck::Findings(const Document& doc) {
  if (checked_ && doc.ScoreText == text_ && doc.TimeSignature == time_ && doc.Extension.Usul == usul_)
    return findings_;
  findings_ = BarsThatDoNotAddUp(doc);
  text_ = doc.ScoreText;
  time_ = doc.TimeSignature;
  usul_ = doc.Extension.Usul;
  checked_ = true;
  return findings_;
}

}  // namespace ulvo::interchange
