#pragma once
// The recording page of the layout with the conveniences the tests use.
#include <string>
#include <vector>

#include "render/RecordingPage.h"

namespace ulvo::testing {

using ulvo::RecordingPlatform;

struct TestPage : RecordingPage {
  // Text and cursor; the key signature from entries like "#f", "Bt".
  void Set(std::u16string text, int cursor = 0);
  void SetKey(const std::vector<std::u16string>& entries);
  std::vector<std::string> Lines() { return current().TraceLines(); }
  void ClearCalls() { screen.calls.clear(); printer.calls.clear(); }
};

// s written `times` times over.
std::u16string Repeat(std::u16string_view s, int times);

// Lines of `all` that start with `prefix` (e.g. "line", "circle").
std::vector<std::string> Matching(const std::vector<std::string>& all, const std::string& prefix);
bool Contains(const std::vector<std::string>& all, const std::string& line);

}  // namespace ulvo::testing
