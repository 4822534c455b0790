#pragma once
// The screen canvas: a persistent image of the page that the main window
// shows. Twips map to pixels through the screen's logical DPI (times the
// zoom) and the device pixel ratio, so the page stays sharp on
// high-resolution screens and at every zoom.
//
// Lines drawn in not-xor mode (the caret) are kept out of the image: each is
// noted as a mark shown over the page, and the same line drawn again removes
// it. Whatever is drawn over the page in between, the second drawing finds
// its line and the page beneath is as it was.
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "qtdraw/PainterTarget.h"

namespace ulvo {

class ScreenCanvas : public PainterTarget {
 public:
  // widthTwips x heightTwips of page, at logicalDpi and devicePixelRatio.
  ScreenCanvas(double widthTwips, double heightTwips, double logicalDpi = 96,
               double devicePixelRatio = 1);
  ~ScreenCanvas() override;

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Clear() override;

  // The page drawn at another scale: a new, empty image (draw it again).
  void SetScale(double logicalDpi, double devicePixelRatio);

  // The page in device pixels, without the marks; shown at size() / devicePixelRatio.
  const QImage& image() const { return image_; }
  // Draws the marks in not-xor mode with painter in the image's device pixels.
  void DrawMarks(QPainter& painter) const;
  // The page with its marks, as the screen shows it.
  QImage Composed() const;
  double devicePixelRatio() const { return dpr_; }
  double logicalDpi() const { return dpi_; }
  // The pages stand one under the other with a gap between them.
  void SetPage(int page) override;
  // An image of one page: page `shown` at the image's top, the others
  // outside it.
  void ShowPage(int shown) { shown_ = shown; }
  // The pages the image holds, one under the other, and the most the last
  // drawing since Clear reached.
  int Pages() const { return pages_; }
  void SetPages(int pages);
  int PagesDrawn() const { return pagesDrawn_; }
  // The height in twips of `pages` pages with the gaps between them.
  static double HeightOf(int pages);

 private:
  struct Mark {
    float x1, y1, x2, y2;
    Colour colour;
    int16_t width;
    bool operator==(const Mark&) const = default;
  };
  void MakeImage();

  double widthTwips_, heightTwips_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  double dpi_;
  double dpr_;
  int shown_ = 1;
  int pages_ = 1;
  int pagesDrawn_ = 1;
  std::vector<Mark> marks_;
};

}  // namespace ulvo
