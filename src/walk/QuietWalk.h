#pragma once
// The layout walk of a document that draws nowhere and says nothing: whether
// the page holds the score, and where the caret goes at each cursor position.
// The editor asks it before a change it might refuse and to find the token
// nearest a point of the page.
#include <cstdint>
#include <vector>

#include "render/Layout.h"

namespace ulvo {

struct QuietWalk {
  bool PageFull = false;          // the score runs past the last system
  std::vector<Caret> CaretPlaces; // per cursor position 0..length
  int Pages = 1;                  // the last page the walk reached
  std::vector<int16_t> StemDirections;  // as the walk left them (WalkState)
};

QuietWalk WalkQuietly(const Document& doc, const LayoutOptions& options);

}  // namespace ulvo
