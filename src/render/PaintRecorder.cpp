#include "render/PaintRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "render/FontMetrics.h"

namespace ulvo {

namespace {

constexpr double Quarter = 3.14159265358979323846 / 2;

// An arc's curve itself, not its whole circle: along one axis, its ends and
// the ellipse's extremes there where its span passes them. along(angle) is
// the sine (up and down) or cosine (across); first: the angle at which
// along is 1.
struct CurveSpan {
  double low = 0, high = 0;
};
template <typename Along>
CurveSpan CurveAlong(const PaintItem& item, Along along, double first) {
  const double from = item.start;
  const double to = item.start + ArcSpan(item.start, item.end);
  constexpr double Turn = 2 * 3.14159265358979323846;
  const auto passes = [&](double angle) { return angle + Turn * std::ceil((from - angle) / Turn) <= to; };
  const double a = along(from);
  const double b = along(to);
  return {passes(first + Turn / 2) ? -1 : std::min(a, b), passes(first) ? 1 : std::max(a, b)};
}

}  // namespace

InkExtent ExtentOf(const PaintItem& item) {
  switch (item.kind) {
    case PaintItem::Kind::Circle: return {item.y1 - item.radius, item.y1 + item.radius};
    case PaintItem::Kind::Arc: {
      const double b = EllipseAxes(item.radius, item.aspect).b;
      const CurveSpan up = CurveAlong(item, [](double angle) { return std::sin(angle); }, Quarter);
      const auto y1 = static_cast<float>(item.y1 - b * up.high);
      const auto y2 = static_cast<float>(item.y1 - b * up.low);
      return {std::min(y1, y2), std::max(y1, y2)};
    }
    case PaintItem::Kind::Text: {
      const float top = item.attributes.currentY;
      const float size = item.attributes.fontSize;
      return {top, top + font::Ascent(size) + font::Descent(size)};
    }
    default: return {std::min(item.y1, item.y2), std::max(item.y1, item.y2)};
  }
}

InkAcross AcrossOf(const PaintItem& item, const std::vector<std::u16string>& texts) {
  switch (item.kind) {
    case PaintItem::Kind::Circle: return {item.x1 - item.radius, item.x1 + item.radius};
    case PaintItem::Kind::Arc: {
      const double a = EllipseAxes(item.radius, item.aspect).a;
      const CurveSpan across = CurveAlong(item, [](double angle) { return std::cos(angle); }, 0);
      const auto x1 = static_cast<float>(item.x1 + a * across.low);
      const auto x2 = static_cast<float>(item.x1 + a * across.high);
      return {std::min(x1, x2), std::max(x1, x2)};
    }
    case PaintItem::Kind::Text: {
      const float size = item.attributes.fontSize;
      float left = item.attributes.currentX;
      if (item.measured >= 0) left += font::TextWidth(texts[static_cast<std::size_t>(item.measured)], size);
      return {left, left + font::TextWidth(texts[static_cast<std::size_t>(item.text)], size)};
    }
    default: return {std::min(item.x1, item.x2), std::max(item.x1, item.x2)};
  }
}

bool IsInk(const PaintItem& item) {
  if (!item.Draws() || item.attributes.drawMode == DrawModeNotXor) return false;
  const Colour colour = item.kind == PaintItem::Kind::Text || !item.hasColour ? item.attributes.foreColor : item.colour;
  return colour != ScreenRed && !(item.kind == PaintItem::Kind::Box && colour == White);
}

void PaintRecorder::AddInk(PaintItem& item) {
  if (pen_ == nullptr || !IsInk(item)) return;
  const InkExtent e = ExtentOf(item);
  const auto onPen = [&](const SystemInk& s) { return s.page == current_ && s.baseLine == pen_->PenY; };
  // Most ink goes on the system begun last.
  const auto of = !page_.systems.empty() && onPen(page_.systems.back())
                      ? page_.systems.end() - 1
                      : std::find_if(page_.systems.begin(), page_.systems.end(), onPen);
  item.system = static_cast<int16_t>(of - page_.systems.begin());
  if (of == page_.systems.end()) {
    page_.systems.push_back({current_, pen_->PenY, e.top, e.bottom});
    return;
  }
  of->inkTop = std::min(of->inkTop, e.top);
  of->inkBottom = std::max(of->inkBottom, e.bottom);
}

PaintItem& PaintRecorder::NewItem(PaintItem::Kind kind, std::optional<Colour> colour) {
  PaintItem& item = inkOnly_ ? (scratch_ = PaintItem{}) : page_.items.emplace_back();
  item.kind = kind;
  item.hasColour = colour.has_value();
  item.colour = colour.value_or(Black);
  item.attributes = PaintAttributes::Of(*this);
  item.page = current_;
  return item;
}

void PaintRecorder::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, bool box) {
  PaintItem& item = NewItem(box ? PaintItem::Kind::Box : PaintItem::Kind::Line, colour);
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  AddInk(item);
}

void PaintRecorder::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  PaintItem& item = NewItem(PaintItem::Kind::Circle, colour);
  item.x1 = x;
  item.y1 = y;
  item.radius = radius;
  AddInk(item);
}

void PaintRecorder::Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
                        double aspect) {
  PaintItem& item = NewItem(PaintItem::Kind::Arc, colour);
  item.x1 = x;
  item.y1 = y;
  item.radius = radius;
  item.start = start;
  item.end = end;
  item.aspect = aspect;
  AddInk(item);
}

void PaintRecorder::Print(std::u16string_view text) {
  PaintItem& item = NewItem(PaintItem::Kind::Text);
  item.x1 = CurrentX;
  item.y1 = CurrentY;
  if (!inkOnly_) {
    item.text = static_cast<int>(page_.texts.size());
    page_.texts.emplace_back(text);
  }
  item.measured = std::exchange(measured_, -1);
  AddInk(item);
}

float PaintRecorder::TextWidth(std::u16string_view text) {
  if (inkOnly_) return 0;
  measured_ = static_cast<int>(page_.texts.size());
  page_.texts.emplace_back(text);
  return 0;
}

void PaintRecorder::Clear() { NewItem(PaintItem::Kind::Clear); }

void PaintRecorder::SetPage(int page) {
  current_ = page;
  page_.pages = std::max(page_.pages, page);
  NewItem(PaintItem::Kind::SetPage).page = page;
}

namespace {

PaintItem Event(PaintItem::Kind kind) {
  PaintItem item;
  item.kind = kind;
  return item;
}

}  // namespace

void EventRecorder::Beep() { page_.items.push_back(Event(PaintItem::Kind::Beep)); }

void EventRecorder::Message(std::string_view text) {
  PaintItem item = Event(PaintItem::Kind::Message);
  item.text = static_cast<int>(page_.messages.size());
  page_.messages.emplace_back(text);
  page_.items.push_back(item);
}

void EventRecorder::FollowCaret(float caretY) {
  PaintItem item = Event(PaintItem::Kind::FollowCaret);
  item.caretY = caretY;
  page_.items.push_back(item);
}

}  // namespace ulvo
