/*
 * Folds runs of equal messages: the first is said at once, later ones raise a count that
 * EndRepeats turns into one closing line.
 */
#include "cli/StderrPlatform.h"

#include "cli/Options.h"

namespace ulvo::cli {

StderrPlatform::~StderrPlatform() { EndRepeats(); }

void StderrPlatform::Message(std::string_view text) {
  if (text == last_) {
    ++repeats_;
    return;
  }
  EndRepeats();
  last_ = text;
  Say(prefix_ + last_);
}

void StderrPlatform::SetPrefix(std::string prefix) {
  // Flushed before the prefix changes, so the count line carries the prefix its message had.
  EndRepeats();
  last_.clear();
  prefix_ = std::move(prefix);
}

void StderrPlatform::EndRepeats() {
  if (repeats_ > 0) Say(prefix_ + "(the message above came " + std::to_string(repeats_ + 1) + " times)");
  repeats_ = 0;
}

void StderrPlatform::Say(const std::string& line) {
  if (kept_ != nullptr) kept_->push_back(line);
  else ErrorLine(line);
}

}  // namespace ulvo::cli
