#pragma once
// The shapes of a vector page (a PDF page, a printer) gathered into a few
// paths by how they are painted, so that the page holds a few long paths
// instead of one small path for every line: a PDF writer spends most of its
// time on each call and each path. Everything on paper is ink, and for shapes
// of a single opaque colour the order of painting does not change the
// picture; a shape of another colour first hands over what has been
// gathered, so that the order between colours is kept.
#include <QPainterPath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/DrawTarget.h"

namespace ulvo {

class GatheredPaths {
 public:
  struct Style {
    Colour stroke = 0;
    int16_t width = 1;  // DrawWidth
    int16_t mode = DrawModeCopy;
    bool filled = false;
    Colour fill = 0;
    bool operator==(const Style&) const = default;
  };
  using Draw = std::function<void(const Style&, const QPainterPath&)>;

  // The path that gathers shapes of style. Whatever was gathered in another
  // colour is first handed to draw, in the order it was begun.
  QPainterPath& For(const Style& style, const Draw& draw);
  // Hands everything gathered to draw and starts afresh.
  void Flush(const Draw& draw);
  void Forget() { paths_.clear(); }

 private:
  std::vector<std::pair<Style, QPainterPath>> paths_;
  Colour ink_ = 0;  // the one colour of all that is gathered
};

}  // namespace ulvo
