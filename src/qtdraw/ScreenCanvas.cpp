#include "qtdraw/ScreenCanvas.h"

#include "render/PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace ulvo {

ScreenCanvas::ScreenCanvas(double widthTwips, double heightTwips, double logicalDpi,
                           double devicePixelRatio)
    : widthTwips_(widthTwips), heightTwips_(heightTwips), dpi_(logicalDpi), dpr_(devicePixelRatio) {
  MakeImage();
  // Every keystroke draws the page again, nearly all of it as before.
  ReuseDrawing(true);
  FontTransparent = false;
  BackColor = White;
}

ScreenCanvas::~ScreenCanvas() {
  if (painter_) painter_->end();
}

void ScreenCanvas::SetPage(int page) {
  pageTop_ = page::PageTop(page) - page::PageTop(shown_);
  pagesDrawn_ = std::max(pagesDrawn_, page);
}

double ScreenCanvas::HeightOf(int pages) { return page::PageTop(pages) + page::CanvasHeight; }

void ScreenCanvas::SetPages(int pages) {
  pages_ = std::max(1, pages);
  heightTwips_ = HeightOf(pages_);
  MakeImage();
}
void ScreenCanvas::MakeImage() {
  if (painter_) painter_->end();
  const double pixelsPerTwip = dpi_ * dpr_ / 1440.0;
  const int w = std::max(1, static_cast<int>(std::lround(widthTwips_ * pixelsPerTwip)));
  const int h = std::max(1, static_cast<int>(std::lround(heightTwips_ * pixelsPerTwip)));
  image_ = QImage(w, h, QImage::Format_RGB32);
  image_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&image_);
  Attach(painter_.get(), pixelsPerTwip, dpr_ * dpi_ / 96.0);
  marks_.clear();
}

void ScreenCanvas::SetScale(double logicalDpi, double devicePixelRatio) {
  dpi_ = logicalDpi;
  dpr_ = devicePixelRatio;
  MakeImage();
}

void ScreenCanvas::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, bool box) {
  if (DrawMode != DrawModeNotXor || box) {
    PainterTarget::Line(x1, y1, x2, y2, colour, box);
    return;
  }
  const Mark mark{x1, y1 + static_cast<float>(pageTop_), x2, y2 + static_cast<float>(pageTop_),
                  colour.value_or(ForeColor), DrawWidth};
  const auto same = std::find(marks_.begin(), marks_.end(), mark);
  if (same != marks_.end()) marks_.erase(same);
  else marks_.push_back(mark);
}

void ScreenCanvas::Clear() {
  PainterTarget::Clear();
  marks_.clear();
  pagesDrawn_ = 1;
  // The gaps between the pages, in the grey around a page on the desk.
  for (int page = 1; page < pages_; ++page) {
    const double top = (page::PageTop(page) + page::CanvasHeight) * scale_;
    painter_->fillRect(QRectF(0, top, image_.width(), page::PageGap * scale_), QColor(0xB0, 0xB0, 0xB0));
  }
}

void ScreenCanvas::DrawMarks(QPainter& painter) const {
  if (marks_.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  for (const Mark& m : marks_) {
    painter.setPen(QPen(ToQColor(m.colour), std::max<double>(1, m.width) * widthScale_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(m.x1 * scale_, m.y1 * scale_), QPointF(m.x2 * scale_, m.y2 * scale_));
  }
  painter.restore();
}

QImage ScreenCanvas::Composed() const {
  QImage shown = image_.copy();
  QPainter painter(&shown);
  DrawMarks(painter);
  return shown;
}

}  // namespace ulvo
