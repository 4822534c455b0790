#pragma once
// What an import can hold, checked while it reads: a score text holds at
// most MaxScoreLength characters, and every note, rest, bar line, bracket
// and sign takes at least one, a note or rest written from its length at
// least two for each whole note it lasts. A file that cannot fit is refused
// as soon as that is certain, before it costs memory or time.
#include <cstddef>
#include <string>
#include <string_view>

#include "interchange/Fraction.h"

namespace ulvo::interchange {

// Octaves far outside any staff fold to the letter of the same note name;
// readers keep them within this reach so that pitch arithmetic stays small.
inline constexpr int MaxOctaveReach = 99;
// Measure numbers are kept for the report at most this long (shortened with "…").
inline constexpr std::size_t MaxMeasureLabel = 15;

class SourceLimits {
 public:
  // Items counted in `measure`; false once there are more than a text holds.
  bool AddItems(std::size_t count, const std::string& measure);
  // A note or rest whose written values come from its length; false once
  // the lengths so far need more than a text holds.
  bool AddWrittenLength(Fraction length, const std::string& measure);
  bool Exceeded() const { return !refusal_.empty(); }
  // Why the file is refused (Turkish), when Exceeded.
  const std::string& Refusal() const { return refusal_; }

 private:
  std::size_t items_ = 0;
  Fraction wholes_;
  std::string refusal_;
};

// A measure number as the report keeps it.
std::string MeasureLabel(std::string_view number);

}  // namespace ulvo::interchange
