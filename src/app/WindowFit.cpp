#include "app/WindowFit.h"

#include <algorithm>

namespace ulvo {

QSize FitWindow(QSize designed, QSize available, QMargins frame) {
  const int width = available.width() - frame.left() - frame.right();
  const int height = available.height() - frame.top() - frame.bottom();
  return QSize(std::max(1, std::min(designed.width(), width)), std::max(1, std::min(designed.height(), height)));
}

QPoint KeepInside(QRect frame, QRect available) {
  const int x = std::min(frame.x(), available.right() + 1 - frame.width());
  const int y = std::min(frame.y(), available.bottom() + 1 - frame.height());
  return QPoint(std::max(x, available.x()), std::max(y, available.y()));
}

}  // namespace ulvo
