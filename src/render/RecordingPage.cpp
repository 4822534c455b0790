#include "render/RecordingPage.h"

#include "score/Utf.h"

namespace ulvo {

void RecordingPlatform::Beep() {
  ++beeps;
  if (log) log->RecordBeep();
}

void RecordingPlatform::Message(std::string_view text) {
  messages.emplace_back(text);
  if (log) log->RecordMessage(Utf8ToU16(text));
}

void RecordingPage::UsePrinter() {
  DrawOnPrinter(layout, printer);
  if (platform.log) platform.log = &printer;
}

}  // namespace ulvo
