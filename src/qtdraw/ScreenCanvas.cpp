#include "qtdraw/ScreenCanvas.h"

#include "render/PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace ulvo {

namespace {

// The spare strip images kept: a glide lets go of a strip or two at a time.
constexpr std::size_t MaxSpareStrips = 2;

// The attributes a drawing leaves in force, kept while the image is painted
// with the attributes of the calls recorded.
struct Attributes {
  explicit Attributes(const DrawTarget& t)
      : fore(t.ForeColor), fillStyle(t.FillStyle), fill(t.FillColor), width(t.DrawWidth), mode(t.DrawMode),
        fontSize(t.FontSize), x(t.CurrentX), y(t.CurrentY), transparent(t.FontTransparent), back(t.BackColor) {}
  void Restore(DrawTarget& t) const {
    t.ForeColor = fore;
    t.FillStyle = fillStyle;
    t.FillColor = fill;
    t.DrawWidth = width;
    t.DrawMode = mode;
    t.FontSize = fontSize;
    t.CurrentX = x;
    t.CurrentY = y;
    t.FontTransparent = transparent;
    t.BackColor = back;
  }
  Colour fore;
  int16_t fillStyle;
  Colour fill;
  int16_t width, mode;
  float fontSize, x, y;
  bool transparent;
  Colour back;
};

}  // namespace

bool ScreenCanvas::Drawn::SameAs(const Drawn& other) const {
  return pageTop == other.pageTop && transparent == other.transparent && back == other.back &&
         antialias == other.antialias && call == other.call;
}

ScreenCanvas::ScreenCanvas(double widthTwips, double heightTwips, double logicalDpi,
                           double devicePixelRatio)
    : widthTwips_(widthTwips), heightTwips_(heightTwips), dpi_(logicalDpi), dpr_(devicePixelRatio) {
  MakeImage();
  // Every keystroke draws the page again, nearly all of it as before.
  ReuseDrawing(true);
  FontTransparent = false;
  BackColor = White;
}

ScreenCanvas::~ScreenCanvas() = default;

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
  const double pixelsPerTwip = dpi_ * dpr_ / 1440.0;
  const int w = std::max(1, static_cast<int>(std::lround(widthTwips_ * pixelsPerTwip)));
  const int h = std::max(1, static_cast<int>(std::lround(heightTwips_ * pixelsPerTwip)));
  size_ = QSize(w, h);
  // Texts are measured on a device of the strips' resolution while no strip
  // is being painted.
  if (!measurePainter_) measurePainter_ = std::make_unique<QPainter>(&measureImage_);
  Attach(measurePainter_.get(), pixelsPerTwip, dpr_ * dpi_ / 96.0);
  strips_.clear();
  spare_.clear();
  marks_.clear();
  // The calls kept so far hold pixels of the old scale: the page is drawn
  // again in full.
  painted_.clear();
  drawing_.clear();
  cleared_ = false;
  whole_ = true;
}

void ScreenCanvas::SetScale(double logicalDpi, double devicePixelRatio) {
  dpi_ = logicalDpi;
  dpr_ = devicePixelRatio;
  MakeImage();
}

ScreenCanvas::Drawn& ScreenCanvas::Record(DrawCall::Kind kind) {
  Drawn& d = drawing_.emplace_back();
  d.call.kind = kind;
  d.call.width = DrawWidth;
  d.call.notXor = DrawMode == DrawModeNotXor;
  d.pageTop = pageTop_;
  d.transparent = FontTransparent;
  d.back = BackColor;
  d.antialias = antialias;
  return d;
}

void ScreenCanvas::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, bool box) {
  if (DrawMode == DrawModeNotXor && !box) {
    const Mark mark{x1, y1 + static_cast<float>(pageTop_), x2, y2 + static_cast<float>(pageTop_),
                    colour.value_or(ForeColor), DrawWidth};
    const auto same = std::find(marks_.begin(), marks_.end(), mark);
    if (same != marks_.end()) marks_.erase(same);
    else marks_.push_back(mark);
    return;
  }
  Drawn& d = Record(box ? DrawCall::Kind::Box : DrawCall::Kind::Line);
  DrawCall& c = d.call;
  c.x1 = x1; c.y1 = y1; c.x2 = x2; c.y2 = y2;
  c.colour = colour.value_or(ForeColor);
  c.filled = box && FillStyle == FillSolid;
  c.fillColour = c.filled ? FillColor : 0;
  d.bounds = BoundsOf(c);
}

void ScreenCanvas::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  Drawn& d = Record(DrawCall::Kind::Circle);
  DrawCall& c = d.call;
  c.x1 = x; c.y1 = y; c.radius = radius;
  c.colour = colour.value_or(ForeColor);
  c.filled = FillStyle == FillSolid;
  c.fillColour = c.filled ? FillColor : 0;
  d.bounds = BoundsOf(c);
}

void ScreenCanvas::Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
                       double aspect) {
  Drawn& d = Record(DrawCall::Kind::Arc);
  DrawCall& c = d.call;
  c.x1 = x; c.y1 = y; c.radius = radius;
  c.start = start; c.end = end; c.aspect = aspect;
  c.colour = colour.value_or(ForeColor);
  d.bounds = BoundsOf(c);
}

void ScreenCanvas::Print(std::u16string_view text) {
  Drawn& d = Record(DrawCall::Kind::Text);
  DrawCall& c = d.call;
  c.x1 = CurrentX; c.y1 = CurrentY;
  c.fontSize = FontSize;
  c.colour = ForeColor;
  c.text.assign(text);
  // The text's box, and as much again as the font's size around it for
  // glyphs that reach out of their advance.
  const double em = FontSize * 20.0 * scale_;
  const double width = TextWidth(text) * scale_;
  const double left = CurrentX * scale_;
  const double top = (CurrentY + pageTop_) * scale_;
  d.bounds = QRect(QPoint(static_cast<int>(std::floor(left - em)) - 2, static_cast<int>(std::floor(top - em)) - 2),
                   QPoint(static_cast<int>(std::ceil(left + width + em)) + 2,
                          static_cast<int>(std::ceil(top + 2.5 * em)) + 2));
}

QRect ScreenCanvas::BoundsOf(const DrawCall& c) const {
  // Round caps, antialiased edges and a stamp's extra pixel stay within the
  // half pen and two pixels more.
  const double margin = penPixelsFor(c.width) / 2 + 2;
  double left, top, right, bottom;
  const double y1 = (c.y1 + pageTop_) * scale_;
  const double x1 = c.x1 * scale_;
  switch (c.kind) {
    case DrawCall::Kind::Line:
    case DrawCall::Kind::Box: {
      const double x2 = c.x2 * scale_;
      const double y2 = (c.y2 + pageTop_) * scale_;
      left = std::min(x1, x2); right = std::max(x1, x2);
      top = std::min(y1, y2); bottom = std::max(y1, y2);
      break;
    }
    case DrawCall::Kind::Arc: {
      const SemiAxes axes = EllipseAxes(c.radius, c.aspect);
      left = x1 - axes.a * scale_; right = x1 + axes.a * scale_;
      top = y1 - axes.b * scale_; bottom = y1 + axes.b * scale_;
      break;
    }
    default: {
      const double r = c.radius * scale_;
      left = x1 - r; right = x1 + r; top = y1 - r; bottom = y1 + r;
      break;
    }
  }
  return QRect(QPoint(static_cast<int>(std::floor(left - margin)), static_cast<int>(std::floor(top - margin))),
               QPoint(static_cast<int>(std::ceil(right + margin)), static_cast<int>(std::ceil(bottom + margin))));
}

void ScreenCanvas::Clear() {
  drawing_.clear();
  cleared_ = true;
  background_ = BackColor;
  marks_.clear();
  pagesDrawn_ = 1;
}

void ScreenCanvas::PaintBackground(const QRect& area) {
  FillArea(area, background_);
  // Whole pixels, whatever the last call left: a strip painted in part
  // must give the gap's edges a whole painting gives.
  SetAntialias(false);
  // The gaps between the pages, in the grey around a page on the desk.
  for (int page = 1; page < pages_; ++page) {
    const double top = (page::PageTop(page) + page::CanvasHeight) * scale_;
    const QRectF gap(0, top, size_.width(), page::PageGap * scale_);
    if (gap.intersects(area)) painter_->fillRect(gap, QColor(0xB0, 0xB0, 0xB0));
  }
}

void ScreenCanvas::Paint(const Drawn& d) {
  const DrawCall& c = d.call;
  DrawWidth = c.width;
  DrawMode = c.notXor ? DrawModeNotXor : DrawModeCopy;
  pageTop_ = d.pageTop;
  antialias = d.antialias;
  switch (c.kind) {
    case DrawCall::Kind::Line: PainterTarget::Line(c.x1, c.y1, c.x2, c.y2, c.colour); break;
    case DrawCall::Kind::Box:
      FillStyle = c.filled ? FillSolid : FillTransparent;
      FillColor = c.fillColour;
      PainterTarget::Line(c.x1, c.y1, c.x2, c.y2, c.colour, true);
      break;
    case DrawCall::Kind::Circle:
      FillStyle = c.filled ? FillSolid : FillTransparent;
      FillColor = c.fillColour;
      PainterTarget::Circle(c.x1, c.y1, c.radius, c.colour);
      break;
    case DrawCall::Kind::Arc: PainterTarget::Arc(c.x1, c.y1, c.radius, c.colour, c.start, c.end, c.aspect); break;
    case DrawCall::Kind::Text:
      ForeColor = c.colour;
      FontSize = c.fontSize;
      CurrentX = c.x1;
      CurrentY = c.y1;
      FontTransparent = d.transparent;
      BackColor = d.back;
      PainterTarget::Print(c.text);
      break;
    default: break;
  }
}

namespace {

// A key that calls drawn alike share: what they are and the pixels they touch.
uint64_t KeyOf(const DrawCall& call, const QRect& bounds) {
  uint64_t key = static_cast<uint64_t>(call.kind);
  for (const int v : {bounds.x(), bounds.y(), bounds.width(), bounds.height()})
    key = key * 1000003u + static_cast<uint32_t>(v);
  return key * 1000003u + call.colour;
}

}  // namespace

QRect ScreenCanvas::Changed() const {
  const std::size_t oldCount = painted_.size(), newCount = drawing_.size();
  std::size_t same = 0;
  while (same < oldCount && same < newCount && painted_[same].SameAs(drawing_[same])) ++same;
  std::size_t sameAtEnd = 0;
  while (sameAtEnd < oldCount - same && sameAtEnd < newCount - same &&
         painted_[oldCount - 1 - sameAtEnd].SameAs(drawing_[newCount - 1 - sameAtEnd]))
    ++sameAtEnd;
  const std::size_t oldEnd = oldCount - sameAtEnd, newEnd = newCount - sameAtEnd;
  // Between the calls alike at both ends, a note typed in one system and a
  // line break that moved in another leave most calls as they were. Each
  // new call is matched with the first old call alike after the last one
  // matched: the calls matched keep their order, so every pixel that no
  // unmatched call touches is painted by the same calls in the same order,
  // and only the area of the unmatched calls, old and new, changes.
  // Most new calls are alike with the old call right after the last one
  // matched; the others look further by key: first along the old keys in
  // order, and once that has cost a few passes over them, in the old calls
  // sorted by key (one sorted vector, no allocation for every key).
  const std::size_t middle = oldEnd - same;
  std::vector<uint64_t> oldKeys;
  std::vector<std::pair<uint64_t, std::size_t>> oldByKey;
  std::size_t scanBudget = 8 * middle;
  std::vector<bool> oldMatched(middle, false);
  const auto firstAlike = [&](const Drawn& d, std::size_t from) -> std::size_t {
    if (oldKeys.empty()) {
      oldKeys.reserve(middle);
      for (std::size_t i = same; i < oldEnd; ++i) oldKeys.push_back(KeyOf(painted_[i].call, painted_[i].bounds));
    }
    const uint64_t key = KeyOf(d.call, d.bounds);
    if (oldByKey.empty() && oldEnd - from <= scanBudget) {
      scanBudget -= oldEnd - from;
      for (std::size_t i = from; i < oldEnd; ++i)
        if (oldKeys[i - same] == key && painted_[i].SameAs(d)) return i;
      return oldEnd;
    }
    if (oldByKey.empty()) {
      oldByKey.reserve(middle);
      for (std::size_t i = same; i < oldEnd; ++i) oldByKey.emplace_back(oldKeys[i - same], i);
      std::sort(oldByKey.begin(), oldByKey.end());
    }
    for (auto i = std::lower_bound(oldByKey.begin(), oldByKey.end(), std::make_pair(key, from));
         i != oldByKey.end() && i->first == key; ++i)
      if (painted_[i->second].SameAs(d)) return i->second;
    return oldEnd;
  };
  QRect changed;
  std::size_t next = same;  // old calls before it can no longer be matched
  for (std::size_t j = same; j < newEnd; ++j) {
    const Drawn& d = drawing_[j];
    const std::size_t i = next < oldEnd && painted_[next].SameAs(d) ? next : firstAlike(d, next);
    if (i == oldEnd) {
      changed |= d.bounds;
      continue;
    }
    oldMatched[i - same] = true;
    next = i + 1;
  }
  for (std::size_t i = same; i < oldEnd; ++i)
    if (!oldMatched[i - same]) changed |= painted_[i].bounds;
  return changed;
}

QRect ScreenCanvas::Flush() {
  const QRect all(QPoint(0, 0), size_);
  // A canvas that keeps every strip holds them from the start.
  if (!kept_ && whole_)
    for (int index = 0; index < StripCount(); ++index)
      if (!strips_.contains(index)) NewStrip(index);
  if (!cleared_) {
    if (!whole_) {
      // Calls made after those the image shows: painted over it in order.
      QRect changed;
      for (const Drawn& d : drawing_) changed |= d.bounds;
      for (auto& [index, strip] : strips_) {
        SwitchPainter(strip.painter.get());
        PaintCalls(drawing_, StripArea(index));
      }
      SwitchPainter(measurePainter_.get());
      painted_.insert(painted_.end(), std::make_move_iterator(drawing_.begin()),
                      std::make_move_iterator(drawing_.end()));
      drawing_.clear();
      return changed & all;
    }
    // All of it painted afresh: the calls shown and those made since.
    drawing_.insert(drawing_.begin(), std::make_move_iterator(painted_.begin()),
                    std::make_move_iterator(painted_.end()));
  }
  const QRect changed = whole_ ? all : Changed() & all;
  painted_.swap(drawing_);
  drawing_.clear();
  cleared_ = false;
  whole_ = false;
  if (!changed.isEmpty())
    for (auto& [index, strip] : strips_) PaintStrip(strip, index, changed);
  return changed;
}

QRect ScreenCanvas::StripArea(int index) const {
  const int rows = StripRows();
  const int top = index * rows;
  return QRect(0, top, size_.width(), std::min(rows, size_.height() - top));
}

ScreenCanvas::Strip& ScreenCanvas::StripAt(int index) {
  const auto held = strips_.find(index);
  if (held != strips_.end()) return held->second;
  Strip& strip = NewStrip(index);
  PaintStrip(strip, index, StripArea(index));
  return strip;
}

ScreenCanvas::Strip& ScreenCanvas::NewStrip(int index) {
  Strip& strip = strips_[index];
  const QRect area = StripArea(index);
  const auto spare = std::find_if(spare_.begin(), spare_.end(),
                                  [&](const QImage& image) { return image.size() == area.size(); });
  if (spare != spare_.end()) {
    strip.image = std::move(*spare);
    spare_.erase(spare);
  } else {
    strip.image = QImage(area.size(), QImage::Format_RGB32);
  }
  strip.painter = std::make_unique<QPainter>(&strip.image);
  // The strip's painter takes device pixels of the whole image.
  strip.painter->translate(0, -area.top());
  return strip;
}

void ScreenCanvas::PaintStrip(Strip& strip, int index, const QRect& area) {
  const QRect whole = StripArea(index);
  const QRect part = area & whole;
  if (part.isEmpty()) return;
  SwitchPainter(strip.painter.get());
  const bool clip = part != whole;
  if (clip) painter_->setClipRect(part);
  PaintBackground(part);
  PaintCalls(painted_, part);
  if (clip) painter_->setClipping(false);
  SwitchPainter(measurePainter_.get());
}

void ScreenCanvas::DrawArea(QPainter& painter, const QRect& area) {
  Flush();
  const QRect part = area & QRect(QPoint(0, 0), size_);
  if (part.isEmpty()) return;
  const int rows = StripRows();
  for (int index = part.top() / rows; index <= part.bottom() / rows; ++index) {
    const QRect shown = StripArea(index) & part;
    painter.drawImage(shown.topLeft(), StripAt(index).image, shown.translated(0, -index * rows));
  }
  DropUnkept();
}

QImage ScreenCanvas::image() {
  Flush();
  if (StripCount() == 1) return StripAt(0).image.copy();
  QImage whole(size_, QImage::Format_RGB32);
  QPainter painter(&whole);
  DrawArea(painter, whole.rect());
  return whole;
}

void ScreenCanvas::SetStripHeight(int pixels) {
  if (pixels == stripHeight_) return;
  stripHeight_ = std::max(0, pixels);
  SwitchPainter(measurePainter_.get());
  strips_.clear();
  spare_.clear();
  whole_ = true;
}

void ScreenCanvas::KeepAround(const QRect& area) {
  kept_ = area;
  DropUnkept();
}

bool ScreenCanvas::PaintAhead() {
  if (!kept_) return false;
  Flush();
  const int rows = StripRows();
  const int first = std::max(0, kept_->top() / rows - 1);
  const int last = std::min(StripCount() - 1, kept_->bottom() / rows + 1);
  bool painted = false;
  for (int index = first; index <= last; ++index) {
    if (strips_.contains(index)) continue;
    StripAt(index);
    painted = true;
  }
  return painted;
}

void ScreenCanvas::DropUnkept() {
  if (!kept_) return;
  SwitchPainter(measurePainter_.get());
  const int rows = StripRows();
  const int first = kept_->top() / rows - 1;
  const int last = kept_->bottom() / rows + 1;
  for (auto held = strips_.begin(); held != strips_.end();) {
    if (held->first >= first && held->first <= last) {
      ++held;
      continue;
    }
    held->second.painter.reset();
    // As many spares as a glide lets go of at once: the strips of a screen.
    if (spare_.size() < MaxSpareStrips) spare_.push_back(std::move(held->second.image));
    held = strips_.erase(held);
  }
}

void ScreenCanvas::PaintCalls(const std::vector<Drawn>& calls, const QRect& area) {
  // The attributes the drawing left in force stay for the calls to come.
  const Attributes kept(*this);
  const double pageTop = pageTop_;
  const bool smooth = antialias;
  for (const Drawn& d : calls)
    if (d.bounds.intersects(area)) Paint(d);
  kept.Restore(*this);
  pageTop_ = pageTop;
  antialias = smooth;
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

QRect ScreenCanvas::MarksArea() const {
  QRect area;
  for (const Mark& m : marks_) {
    const double margin = penPixelsFor(m.width) / 2 + 1;
    area |= QRectF(QPointF(std::min(m.x1, m.x2) * scale_ - margin, std::min(m.y1, m.y2) * scale_ - margin),
                   QPointF(std::max(m.x1, m.x2) * scale_ + margin, std::max(m.y1, m.y2) * scale_ + margin))
                .toAlignedRect();
  }
  return area;
}

QImage ScreenCanvas::Composed() {
  QImage shown = image();
  QPainter painter(&shown);
  DrawMarks(painter);
  return shown;
}

}  // namespace ulvo
