#pragma once
// A document drawn onto recording targets, the screen canvas and a printer,
// with a platform that notes beeps and messages among the drawing calls of
// whichever target is current. The tests, the fuzzers and `ulvo-cli trace`
// all draw through it.
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "render/Layout.h"
#include "render/RecordingTarget.h"
#include "score/Document.h"

namespace ulvo {

class RecordingPlatform : public Platform {
 public:
  RecordingTarget* log = nullptr;  // where beeps and messages are noted; none when null
  int beeps = 0;
  std::vector<std::string> messages;
  std::vector<float> followedCarets;
  std::vector<std::string> refusals;  // the reasons given; never in the trace
  std::vector<std::string> statuses;  // the status-line notes; never in the trace
  bool closed = false;  // the window was asked to close

  void Beep() override;
  void Message(std::string_view text) override;
  void ExplainRefusal(std::string_view reason) override { refusals.emplace_back(reason); }
  void ShowStatus(std::string_view text) override { statuses.emplace_back(text); }
  void FollowCaret(float caretY) override { followedCarets.push_back(caretY); }
  void CloseWindow() override { closed = true; }
};

struct RecordingPage {
  Document doc;
  RecordingTarget screen;
  RecordingTarget printer;
  RecordingPlatform platform;
  Layout layout{doc, screen, platform};

  RecordingPage() { platform.log = &screen; }
  RecordingPage(const RecordingPage&) = delete;
  RecordingPage& operator=(const RecordingPage&) = delete;

  // Makes the printer the drawing target as a print run does; beeps and
  // messages are noted among its calls from then on.
  void UsePrinter();
  RecordingTarget& current() { return layout.IsPrinter() ? printer : screen; }
};

}  // namespace ulvo
