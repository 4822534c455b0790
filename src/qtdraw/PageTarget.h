#pragma once
// The printer side: the page drawn onto a printer, a PDF or SVG file or a PNG
// image. Text is transparent and the line widths are those of a 600 DPI
// printer, scaled to the device's resolution.
#include <QPaintDevice>
#include <QPainter>

#include "qtdraw/PainterTarget.h"

namespace ulvo {

inline constexpr double PrinterReferenceDpi = 600;

class PageTarget : public PainterTarget {
 public:
  // Draws with painter on a device of the given resolution (dots per inch).
  PageTarget(QPainter* painter, double deviceDpi);
};

}  // namespace ulvo
