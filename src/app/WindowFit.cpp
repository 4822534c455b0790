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

QSize FitKeepingShape(QSize designed, QSize available, QMargins frame) {
  const QSize room = FitWindow(designed, available, frame);
  const double scale = std::min(static_cast<double>(room.width()) / std::max(1, designed.width()),
                                static_cast<double>(room.height()) / std::max(1, designed.height()));
  if (scale >= 1) return designed;
  return QSize(std::max(1, static_cast<int>(designed.width() * scale)),
               std::max(1, static_cast<int>(designed.height() * scale)));
}

}  // namespace ulvo
