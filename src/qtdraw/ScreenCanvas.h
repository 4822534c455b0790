#pragma once
// The screen canvas: a persistent image of the page that the main window
// shows. Twips map to pixels through the screen's logical DPI (times the
// zoom) and the device pixel ratio, so the page stays sharp on
// high-resolution screens and at every zoom.
//
// Every keystroke draws the whole page again, and nearly all of it comes out
// as before. So the canvas keeps the calls of each drawing (from one Clear
// to the next) and paints them only when the image is looked at: it finds
// the calls that differ from those the image already shows, and paints again
// only the area they cover, old and new, with every call that reaches into
// it, in the order they were made. The pixels are those of a full redraw; a
// note typed at the end of the page touches only the last system.
//
// The image need not be held in full: it is cut into strips across the page,
// and a window that shows only part of a long piece keeps the strips it
// shows, one more on either side, and lets the others go; a strip that
// comes into view again is painted from the calls kept, with the pixels it
// had. A canvas that is never told what is shown keeps every strip.
//
// Lines drawn in not-xor mode (the caret) are kept out of the image: each is
// noted as a mark shown over the page, and the same line drawn again removes
// it. Whatever is drawn over the page in between, the second drawing finds
// its line and the page beneath is as it was.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "qtdraw/PainterTarget.h"
#include "render/RecordingTarget.h"

namespace ulvo {

class ScreenCanvas : public PainterTarget {
 public:
  // widthTwips x heightTwips of page, at logicalDpi and devicePixelRatio.
  ScreenCanvas(double widthTwips, double heightTwips, double logicalDpi = 96,
               double devicePixelRatio = 1);
  ~ScreenCanvas() override;

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) override;
  void Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
           double aspect = 1) override;
  void Print(std::u16string_view text) override;
  void Clear() override;

  // The page drawn at another scale: a new, empty image (draw it again).
  void SetScale(double logicalDpi, double devicePixelRatio);

  // Paints what was drawn since the image was last brought up to date and
  // returns the area of the image (device pixels) that changed.
  QRect Flush();
  // The next Flush paints the whole image afresh, as on a page drawn the
  // first time (the benchmarks of a full redraw).
  void PaintAllAgain() { whole_ = true; }

  // The page in device pixels, without the marks, up to date; shown at
  // size() / devicePixelRatio. Every strip is painted for it (the image of
  // a single strip is shared, not copied).
  QImage image();
  QSize imageSize() const { return size_; }
  // Paints area (device pixels) of the image, up to date, with painter in
  // the image's device pixels; strips not kept are painted for it.
  void DrawArea(QPainter& painter, const QRect& area);
  // Cuts the image into strips of `pixels` rows (0: one strip, the whole
  // image).
  void SetStripHeight(int pixels);
  // Keeps only the strips that reach into area (device pixels) and one on
  // either side; the others go now and whenever they fall outside.
  void KeepAround(const QRect& area);
  // Paints the strips of the kept area and the one on either side that are
  // not held yet, so that a glide finds them ready; the window calls it when
  // it is idle after showing a frame. Whether any was painted.
  bool PaintAhead();
  // The strips painted and kept.
  int StripsKept() const { return static_cast<int>(strips_.size()); }
  // Draws the marks in not-xor mode with painter in the image's device pixels.
  void DrawMarks(QPainter& painter) const;
  // The area (device pixels) the marks cover; empty without marks.
  QRect MarksArea() const;
  // The page with its marks, as the screen shows it.
  QImage Composed();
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
  // A call as the image is painted with it: the call with every attribute
  // it was made with, and the pixels it may touch.
  struct Drawn {
    DrawCall call;
    double pageTop;
    bool transparent;
    Colour back;
    bool antialias;
    QRect bounds;
    bool SameAs(const Drawn& other) const;
  };
  struct Strip {
    QImage image;
    std::unique_ptr<QPainter> painter;
  };
  void MakeImage();
  int StripRows() const { return stripHeight_ > 0 ? stripHeight_ : std::max(1, size_.height()); }
  int StripCount() const { return (size_.height() + StripRows() - 1) / StripRows(); }
  QRect StripArea(int index) const;
  // The strip, painted from the calls kept when it is not held.
  Strip& StripAt(int index);
  // A strip's image, not painted yet.
  Strip& NewStrip(int index);
  // Paints area of the strip afresh: background, then the calls reaching in.
  void PaintStrip(Strip& strip, int index, const QRect& area);
  // Lets the strips outside the kept area go; their images are kept for
  // the strips that come into view next.
  void DropUnkept();
  Drawn& Record(DrawCall::Kind kind);
  QRect BoundsOf(const DrawCall& call) const;
  // The page's own background in area: white, grey between the pages.
  void PaintBackground(const QRect& area);
  void Paint(const Drawn& drawn);
  // Paints the calls that reach into area, in order.
  void PaintCalls(const std::vector<Drawn>& calls, const QRect& area);
  // The area the calls that differ from the image's cover, old and new.
  QRect Changed() const;

  double widthTwips_, heightTwips_;
  QSize size_;                 // the whole image in device pixels
  std::map<int, Strip> strips_;  // the strips held, by index from the top
  // Images of strips let go, reused for new strips: a strip's pixels come
  // from memory already mapped, not from fresh pages the system must clear.
  std::vector<QImage> spare_;
  int stripHeight_ = 0;
  std::optional<QRect> kept_;  // the area whose strips are kept; none: all
  QImage measureImage_{1, 1, QImage::Format_RGB32};
  std::unique_ptr<QPainter> measurePainter_;
  double dpi_;
  double dpr_;
  int shown_ = 1;
  int pages_ = 1;
  int pagesDrawn_ = 1;
  std::vector<Mark> marks_;
  std::vector<Drawn> painted_;  // the calls the image shows, from the last Clear
  std::vector<Drawn> drawing_;  // the calls not painted yet
  Colour background_ = White;   // BackColor at the last Clear
  bool cleared_ = false;        // drawing_ starts with a Clear, in place of painted_
  bool whole_ = true;           // the image needs painting in full
};

}  // namespace ulvo
