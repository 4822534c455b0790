#pragma once
// The drawing attributes a routine sets for its own calls, put back when it
// is done, so that what follows is laid out as it would be without it.
#include "platform/DrawTarget.h"

namespace ulvo {

class KeptAttributes {
 public:
  explicit KeptAttributes(DrawTarget& t)
      : t_(t),
        size_(t.FontSize),
        transparent_(t.FontTransparent),
        fill_(t.FillStyle),
        fillColour_(t.FillColor),
        width_(t.DrawWidth) {}
  ~KeptAttributes() {
    t_.FontSize = size_;
    t_.FontTransparent = transparent_;
    t_.FillStyle = fill_;
    t_.FillColor = fillColour_;
    t_.DrawWidth = width_;
  }
  KeptAttributes(const KeptAttributes&) = delete;
  KeptAttributes& operator=(const KeptAttributes&) = delete;

 private:
  DrawTarget& t_;
  float size_;
  bool transparent_;
  int16_t fill_;
  Colour fillColour_;
  int16_t width_;
};

}  // namespace ulvo
