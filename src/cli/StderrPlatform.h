#pragma once
// The platform of a command-line run: message boxes become lines on stderr,
// the beep is silent. A message that comes many times in a row (one for
// every advance past the last system) is written once, with its count.
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace ulvo::cli {

class StderrPlatform : public Platform {
 public:
  ~StderrPlatform() override;
  void Message(std::string_view text) override;
  // Put before every message from now on ("NAME: "), or nothing.
  void SetPrefix(std::string prefix);

 private:
  void EndRepeats();
  std::string prefix_;
  std::string last_;
  int repeats_ = 0;
};

}  // namespace ulvo::cli
