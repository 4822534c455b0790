/*
 * Derives both drawing scales from the resolution: 1200 DPI gives 0.833 pixels a twip and doubled
 * pens.
 */
#include "qtdraw/PageTarget.h"

namespace ulvo {

PageTarget::PageTarget(QPainter* painter, double deviceDpi)
    : PainterTarget(painter, deviceDpi / 1440.0, deviceDpi / PrinterReferenceDpi) {
  FontTransparent = true;
  BackColor = White;
}

}  // namespace ulvo
