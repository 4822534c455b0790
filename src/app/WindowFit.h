#pragma once
// Windows on the screen: their designed size, never larger than the
// screen's available area with the window's frame around it.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace ulvo {

// The frame a window manager puts around a window (title bar and borders),
// in logical pixels, before it has said what its frame is.
inline const QMargins WindowFrameGuess(6, 32, 6, 6);

// The client size for a designed one on a screen whose available area is
// available, the frame adding frame around the client.
QSize FitWindow(QSize designed, QSize available, QMargins frame);
// Where a window whose frame is `frame` goes so that all of it lies inside
// available (moved, not resized; its top-left corner stays in view first).
QPoint KeepInside(QRect frame, QRect available);
// A fixed-size picture window's size: the designed one, made smaller in both
// directions alike until it fits with its frame.
QSize FitKeepingShape(QSize designed, QSize available, QMargins frame);

}  // namespace ulvo
