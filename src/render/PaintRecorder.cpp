#include "render/PaintRecorder.h"

#include <algorithm>
#include <utility>

namespace ulvo {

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
}

void PaintRecorder::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  PaintItem& item = NewItem(PaintItem::Kind::Circle, colour);
  item.x1 = x;
  item.y1 = y;
  item.radius = radius;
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
}

void PaintRecorder::Print(std::u16string_view text) {
  PaintItem& item = NewItem(PaintItem::Kind::Text);
  item.x1 = CurrentX;
  item.y1 = CurrentY;
  item.text = static_cast<int>(page_.texts.size());
  page_.texts.emplace_back(text);
  item.measured = std::exchange(measured_, -1);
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
