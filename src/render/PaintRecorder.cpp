#include "render/PaintRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "render/FontMetrics.h"

namespace ulvo {

namespace {

// The box of an arc's curve itself, not of its whole circle: its ends, and
// the top, bottom, left or right of the ellipse where its span passes them.
struct CurveBox {
  float left = 0, top = 0, right = 0, bottom = 0;
};
CurveBox CurveOf(const PaintItem& item) {
  const SemiAxes axes = EllipseAxes(item.radius, item.aspect);
  const double from = item.start;
  const double to = item.start + ArcSpan(item.start, item.end);
  constexpr double Turn = 2 * 3.14159265358979323846;
  const auto passes = [&](double angle) { return angle + Turn * std::ceil((from - angle) / Turn) <= to; };
  const double high = passes(Turn / 4) ? 1 : std::max(std::sin(from), std::sin(to));
  const double low = passes(3 * Turn / 4) ? -1 : std::min(std::sin(from), std::sin(to));
  const double right = passes(0) ? 1 : std::max(std::cos(from), std::cos(to));
  const double left = passes(Turn / 2) ? -1 : std::min(std::cos(from), std::cos(to));
  return {static_cast<float>(item.x1 + axes.a * left), static_cast<float>(item.y1 - axes.b * high),
          static_cast<float>(item.x1 + axes.a * right), static_cast<float>(item.y1 - axes.b * low)};
}

}  // namespace

InkExtent ExtentOf(const PaintItem& item) {
  switch (item.kind) {
    case PaintItem::Kind::Circle: return {item.y1 - item.radius, item.y1 + item.radius};
    case PaintItem::Kind::Arc: {
      const CurveBox curve = CurveOf(item);
      return {curve.top, curve.bottom};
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
      const CurveBox curve = CurveOf(item);
      return {curve.left, curve.right};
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
  PaintItem& item = page_.items.emplace_back();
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
  item.text = static_cast<int>(page_.texts.size());
  page_.texts.emplace_back(text);
  item.measured = std::exchange(measured_, -1);
  AddInk(item);
}

float PaintRecorder::TextWidth(std::u16string_view text) {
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
