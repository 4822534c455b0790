#pragma once
// The one-line status bar under the page: the value the next note takes as a
// musician says it, the page, the zoom, after a refused key why, and while
// a score of several verses plays the verse and syllable that sound.
#include <QLabel>
#include <QStatusBar>
#include <string>
#include <string_view>

namespace ulvo {

// "dörtlük", "sekizlik", ... for a duration digit; empty for anything else.
std::string_view DurationName(char16_t digit);

class StatusLine {
 public:
  explicit StatusLine(QStatusBar& bar);

  void ShowDuration(char16_t digit);
  void ShowPage(int page, int pages);
  void ShowZoom(int percent);
  // The reason of the last refusal; an empty one clears it.
  void ShowReason(std::string_view reason);
  // The bars that do not add up ("ölçü 3: 9/8 var, 8/8 olmalı"); empty clears it.
  void ShowBarCheck(std::string_view findings);
  // "2. kıta: dün" while it is sung; empty clears it.
  void ShowSung(const std::u16string& sung);

  QLabel& duration() { return *duration_; }
  QLabel& page() { return *page_; }
  QLabel& zoom() { return *zoom_; }
  QLabel& reason() { return *reason_; }
  QLabel& barCheck() { return *barCheck_; }
  QLabel& sung() { return *sung_; }

 private:
  QLabel* duration_;
  QLabel* page_;
  QLabel* zoom_;
  QLabel* reason_;
  QLabel* barCheck_;
  QLabel* sung_;
};

}  // namespace ulvo
