#pragma once
// Scrolling of the page-shaped canvas. The canvas is taller than the window:
// it is moved up inside its viewport to minus the scroll position, gliding
// there in halving steps on a fast timer, and it follows the caret one staff
// system at a time. Positions are twips of the page. A viewport narrower than
// the canvas scrolls sideways with a second bar, in pixels, without glide.
#include <QObject>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ulvo {

class PageScroller : public QObject {
  Q_OBJECT
 public:
  static constexpr int SystemHeight = 1200;  // small change: one staff system
  static constexpr int LargeChange = 4800;   // four systems
  static constexpr int GlideInterval = 10;   // ms

  // viewport shows the page; canvas is its child, moved to the canvas top;
  // bar is the vertical scroll bar beside the viewport.
  PageScroller(QWidget& viewport, QWidget& canvas, QScrollBar& bar, double canvasHeightTwips,
               double pixelsPerTwip);

  // Range and steps of the scroll bar from the client height; the timer stops
  // and the canvas stands at the scroll position.
  void ScrollSetup();
  // The canvas grew or shrank (pages added or taken away).
  void SetCanvasHeight(double twips) {
    canvasHeight_ = twips;
    ScrollSetup();
  }
  // One tick of the glide: half way to the target, exactly there within 1 twip.
  void ScrollGlide();
  // Keeps the caret's system in view, moving the view by at most one system
  // from the scroll position.
  void FollowCaret(float caretY);
  // How far apart the systems stand: SystemHeight, or more where lyrics
  // moved them apart. The caret is followed, and brought into view, by
  // this much, so that a system and its lyrics come into view whole.
  void SetSystemPitch(int twips) { pitch_ = std::max<int>(SystemHeight, twips); }
  // Shows the top of the page at once.
  void ScrollToTop();
  // The scroll position moved by twips (gliding there), within the range.
  void ScrollBy(int twips);
  // Keeps the caret (its x in twips) within the width shown, two slots from
  // either edge, when the canvas is wider than the viewport.
  void FollowCaretSideways(float caretX);
  // Brings the caret's system into view at once when it is out of it.
  void BringIntoView(float caretY);
  // The bar that scrolls sideways; shown only when the canvas is wider.
  void SetHorizontalBar(QScrollBar& bar);
  // Pixels of the viewport per twip of the page (after a zoom); the range
  // follows.
  void SetPixelsPerTwip(double pixelsPerTwip);

  float CanvasTop() const { return canvasTop_; }
  // Height of the area that shows the page, in twips.
  double ClientHeight() const;
  QScrollBar& scrGezi() { return bar_; }
  QTimer& timGezi() { return timer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollChanged();
  void PlaceCanvas();

  QWidget& viewport_;
  QWidget& canvas_;
  QScrollBar& bar_;
  QScrollBar* sideways_ = nullptr;
  QTimer timer_;
  double canvasHeight_;
  double pixelsPerTwip_;
  float canvasTop_ = 0;
  int pitch_ = SystemHeight;  // from one system's base line to the next's
};

}  // namespace ulvo
