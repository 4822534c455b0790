#pragma once
// The cursor positions seen on the page: which token boundary lies nearest a
// point, and the band behind the tokens of a selection. Both work from the
// caret places a walk records (WalkState::CaretPlaces) and place the caret
// line as DrawCaret does.
#include <vector>

#include "render/Layout.h"

namespace ulvo {

// The token boundary whose caret line lies nearest the point (x, y) of the
// page, in twips.
int NearestTokenBoundary(const Document& doc, const std::vector<Caret>& places, float x, float y);

struct Band {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Band&) const = default;
};

// The band behind the tokens between the boundaries from and to: from one
// caret line to the other, one rectangle on each system it crosses.
std::vector<Band> SelectionBands(const Document& doc, const std::vector<Caret>& places, int from, int to);

}  // namespace ulvo
