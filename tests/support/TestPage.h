#pragma once
// A document drawn onto recording targets: the screen canvas and a printer,
// with a platform that notes beeps and messages among the drawing calls of
// whichever target is current.
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "render/RecordingTarget.h"
#include "score/Document.h"

namespace ulvo::testing {

class RecordingPlatform : public Platform {
 public:
  RecordingTarget* log = nullptr;  // where beeps and messages are noted
  int beeps = 0;
  std::vector<std::string> messages;
  std::vector<float> followedCarets;

  void Beep() override;
  void Message(std::string_view text) override;
  void FollowCaret(float caretY) override { followedCarets.push_back(caretY); }
};

struct TestPage {
  Document doc;
  RecordingTarget screen;
  RecordingTarget printer;
  RecordingPlatform platform;
  Layout layout{doc, screen, platform};

  TestPage() { platform.log = &screen; }
  // Text and cursor; the key signature from entries like "#f", "Bt".
  void Set(std::u16string text, int cursor = 0);
  void SetKey(const std::vector<std::u16string>& entries);
  // Makes the printer the drawing target with the printer widths.
  void UsePrinter();
  RecordingTarget& current() { return layout.IsPrinter() ? printer : screen; }
  std::vector<std::string> Lines() { return current().TraceLines(); }
  void ClearCalls() { screen.calls.clear(); printer.calls.clear(); }
};

// Lines of `all` that start with `prefix` (e.g. "line", "circle").
std::vector<std::string> Matching(const std::vector<std::string>& all, const std::string& prefix);
bool Contains(const std::vector<std::string>& all, const std::string& line);

}  // namespace ulvo::testing
