#pragma once
// The main window on the screen: its designed size, never larger than the
// screen's available area with the window's frame around it.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace ulvo {

// The client size for a designed one on a screen whose available area is
// available, the frame adding frame around the client.
QSize FitWindow(QSize designed, QSize available, QMargins frame);
// Where a window whose frame is `frame` goes so that all of it lies inside
// available (moved, not resized; its top-left corner stays in view first).
QPoint KeepInside(QRect frame, QRect available);

}  // namespace ulvo
