#include "render/PageLayout.h"

namespace ulvo {

void PaintAttributes::ApplyTo(DrawTarget& t) const {
  t.ForeColor = foreColor;
  t.FillColor = fillColor;
  t.FontSize = fontSize;
  t.CurrentX = currentX;
  t.CurrentY = currentY;
  t.FillStyle = fillStyle;
  t.DrawWidth = drawWidth;
  t.DrawMode = drawMode;
  t.FontTransparent = fontTransparent;
}

namespace {

void Draw(const PageLayout& page, const PaintItem& item, DrawTarget& t) {
  item.attributes.ApplyTo(t);
  switch (item.kind) {
    case PaintItem::Kind::Line: t.Line(item.x1, item.y1, item.x2, item.y2, item.CallColour()); break;
    case PaintItem::Kind::Box: t.Line(item.x1, item.y1, item.x2, item.y2, item.CallColour(), true); break;
    case PaintItem::Kind::Circle: t.Circle(item.x1, item.y1, item.radius, item.CallColour()); break;
    case PaintItem::Kind::Arc:
      t.Arc(item.x1, item.y1, item.radius, item.CallColour(), item.start, item.end, item.aspect);
      break;
    case PaintItem::Kind::Text:
      if (item.measured >= 0) t.CurrentX += t.TextWidth(page.texts[static_cast<std::size_t>(item.measured)]);
      t.Print(page.texts[static_cast<std::size_t>(item.text)]);
      break;
    default: break;
  }
}

}  // namespace

void Paint(const PageLayout& page, Platform& platform, DrawTarget& target) {
  const PaintAttributes before = PaintAttributes::Of(target);
  for (const PaintItem& item : page.items) {
    switch (item.kind) {
      case PaintItem::Kind::Clear: target.Clear(); break;
      case PaintItem::Kind::SetPage: target.SetPage(item.page); break;
      case PaintItem::Kind::Beep: platform.Beep(); break;
      case PaintItem::Kind::Message: platform.Message(page.messages[static_cast<std::size_t>(item.text)]); break;
      case PaintItem::Kind::FollowCaret: platform.FollowCaret(item.caretY); break;
      default:
        Draw(page, item, target);
        before.ApplyTo(target);
        break;
    }
  }
}

}  // namespace ulvo
