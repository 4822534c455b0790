#pragma once
// Window and control sizes are given in twips (1/1440 inch); widgets are laid
// out in logical pixels of the screen they are on.
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ulvo {

inline constexpr double TwipsPerInch = 1440;

// Logical pixels per twip of the screen the widget is on (96 DPI without one).
inline double PixelsPerTwip(const QWidget* widget) {
  const QScreen* screen = widget ? widget->screen() : nullptr;
  return (screen ? screen->logicalDotsPerInch() : 96.0) / TwipsPerInch;
}

inline int TwipsToPixels(double twips, double pixelsPerTwip) {
  return static_cast<int>(std::lround(twips * pixelsPerTwip));
}

// A rectangle given as left, top, width and height in twips.
inline QRect TwipsRect(double left, double top, double width, double height, double pixelsPerTwip) {
  return QRect(TwipsToPixels(left, pixelsPerTwip), TwipsToPixels(top, pixelsPerTwip),
               TwipsToPixels(width, pixelsPerTwip), TwipsToPixels(height, pixelsPerTwip));
}

}  // namespace ulvo
