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

std::optional<InkBox> InkBoxOf(const PageLayout& page, std::size_t from, std::size_t to) {
  std::optional<InkBox> box;
  for (std::size_t i = from; i < to && i < page.items.size(); ++i) {
    const PaintItem& item = page.items[i];
    if (!IsInk(item)) continue;
    const InkExtent e = ExtentOf(item);
    const InkAcross x = AcrossOf(item, page.texts);
    if (!box) {
      box = InkBox{item.page, x.left, e.top, x.right, e.bottom};
      continue;
    }
    box->left = std::min(box->left, x.left);
    box->right = std::max(box->right, x.right);
    box->top = std::min(box->top, e.top);
    box->bottom = std::max(box->bottom, e.bottom);
  }
  return box;
}

namespace {

// The index in systems of the system an item's ink goes on, the system
// added when it is the first ink on it; -1: no ink of a system.
int16_t InkSystem(std::vector<SystemInk>& systems, const PaintItem& item) {
  if (item.system != PaintItem::Unnoted || !IsInk(item)) return -1;
  const auto on = [&](const SystemInk& s) { return s.page == item.page && s.baseLine == item.baseLine; };
  // Most ink goes on the system begun last.
  auto of = !systems.empty() && on(systems.back()) ? systems.end() - 1
                                                  : std::find_if(systems.begin(), systems.end(), on);
  if (of == systems.end()) of = systems.insert(of, SystemInk{item.page, item.baseLine});
  return static_cast<int16_t>(of - systems.begin());
}

void Widen(SystemInk& system, const PaintItem& item) {
  if (item.kind == PaintItem::Kind::Arc) {
    // An arc whose whole ellipse lies within what the system's ink spans
    // already (a note head on the staff) cannot widen it: the curve's own
    // extent, and its trigonometry, are not needed.
    const double b = EllipseAxes(item.radius, item.aspect).b;
    if (static_cast<float>(item.y1 - b) >= system.inkTop && static_cast<float>(item.y1 + b) <= system.inkBottom)
      return;
  }
  const InkExtent e = ExtentOf(item);
  system.inkTop = std::min(system.inkTop, e.top);
  system.inkBottom = std::max(system.inkBottom, e.bottom);
}

}  // namespace

void NoteInk(PageLayout& page) {
  for (std::size_t i = page.inkNoted; i < page.items.size(); ++i) {
    PaintItem& item = page.items[i];
    item.system = InkSystem(page.systems, item);
    if (item.system >= 0) Widen(page.systems[static_cast<std::size_t>(item.system)], item);
  }
  page.inkNoted = page.items.size();
}

std::vector<SystemInk> InkOfSystems(const PageLayout& page) {
  std::vector<SystemInk> systems = page.systems;
  for (std::size_t i = page.inkNoted; i < page.items.size(); ++i) {
    const int16_t system = InkSystem(systems, page.items[i]);
    if (system >= 0) Widen(systems[static_cast<std::size_t>(system)], page.items[i]);
  }
  return systems;
}

// A layout that keeps only the ink of its systems notes each call's at once.
void PaintRecorder::NoteInkOnlyKept(PaintItem& item) {
  if (!inkOnly_) return;
  const int16_t system = InkSystem(page_.systems, item);
  if (system >= 0) Widen(page_.systems[static_cast<std::size_t>(system)], item);
}

inline PaintItem& PaintRecorder::NewItem(PaintItem::Kind kind, std::optional<Colour> colour) {
  PaintItem& item = inkOnly_ ? (scratch_ = PaintItem{}) : page_.items.emplace_back();
  item.kind = kind;
  item.hasColour = colour.has_value();
  item.colour = colour.value_or(Black);
  item.attributes = PaintAttributes::Of(*this);
  item.page = current_;
  if (pen_ != nullptr) {
    item.system = PaintItem::Unnoted;
    item.baseLine = pen_->PenY;
  }
  return item;
}

void PaintRecorder::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, bool box) {
  PaintItem& item = NewItem(box ? PaintItem::Kind::Box : PaintItem::Kind::Line, colour);
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  NoteInkOnlyKept(item);
}

void PaintRecorder::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  PaintItem& item = NewItem(PaintItem::Kind::Circle, colour);
  item.x1 = x;
  item.y1 = y;
  item.radius = radius;
  NoteInkOnlyKept(item);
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
  NoteInkOnlyKept(item);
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
  NoteInkOnlyKept(item);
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
