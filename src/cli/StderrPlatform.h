#pragma once
// The platform of a command-line run: message boxes become lines on stderr,
// the beep is silent. A message that comes many times in a row (one for
// every advance past the last system) is written once, with its count.
// A platform given a list keeps its lines there instead, for a run that
// writes them later in its own order.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace ulvo::cli {

class StderrPlatform : public Platform {
 public:
  StderrPlatform() = default;
  explicit StderrPlatform(std::vector<std::string>& kept) : kept_(&kept) {}
  ~StderrPlatform() override;
  void Message(std::string_view text) override;
  // Put before every message from now on ("NAME: "), or nothing.
  void SetPrefix(std::string prefix);
  // Says how often the last message came, when more than once.
  void EndRepeats();

 private:
  void Say(const std::string& line);
  std::vector<std::string>* kept_ = nullptr;
  std::string prefix_;
  std::string last_;
  int repeats_ = 0;
};

}  // namespace ulvo::cli
