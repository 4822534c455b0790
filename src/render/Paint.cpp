#include "render/PageLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"

namespace ulvo {

PaintAttributes PaintAttributes::Of(const DrawTarget& t) {
  return {t.ForeColor, t.FillColor, t.FontSize, t.CurrentX, t.CurrentY,
          t.FillStyle, t.DrawWidth, t.DrawMode,  t.FontTransparent};
}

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

namespace {

// Top and bottom of what an item puts on the page.
struct Extent {
  float top, bottom;
};

Extent ExtentOf(const PaintItem& item) {
  switch (item.kind) {
    case PaintItem::Kind::Circle: return {item.y1 - item.radius, item.y1 + item.radius};
    case PaintItem::Kind::Arc: {
      // The curve itself, not its whole circle: sampled along its span.
      const SemiAxes axes = EllipseAxes(item.radius, item.aspect);
      const double span = ArcSpan(item.start, item.end);
      constexpr int Steps = 32;
      Extent e{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
      for (int k = 0; k <= Steps; ++k) {
        const double a = item.start + span * k / Steps;
        const auto y = static_cast<float>(item.y1 - axes.b * std::sin(a));
        e = {std::min(e.top, y), std::max(e.bottom, y)};
      }
      return e;
    }
    case PaintItem::Kind::Text: {
      const float top = item.attributes.currentY;
      const float size = item.attributes.fontSize;
      return {top, top + font::Ascent(size) + font::Descent(size)};
    }
    default: return {std::min(item.y1, item.y2), std::max(item.y1, item.y2)};
  }
}

bool IsInk(const PaintItem& item) {
  if (!item.Draws() || item.attributes.drawMode == DrawModeNotXor) return false;
  const Colour colour = item.kind == PaintItem::Kind::Text || !item.hasColour ? item.attributes.foreColor : item.colour;
  return colour != ScreenRed && !(item.kind == PaintItem::Kind::Box && colour == White);
}

}  // namespace

std::vector<SystemInk> InkOfSystems(const PageLayout& page) {
  std::vector<SystemInk> systems;
  for (const SystemPlace& s : page.walk.Systems) systems.push_back({s.Page, s.BaseLine, s.BaseLine, s.BaseLine});
  std::vector<bool> inked(systems.size(), false);
  constexpr float StaffMiddleAbove = page::PitchStep * page::MiddleLine;
  for (const PaintItem& item : page.items) {
    if (!IsInk(item)) continue;
    const Extent e = ExtentOf(item);
    // The system whose staff is nearest the item's middle.
    const float middle = (e.top + e.bottom) / 2;
    std::size_t best = systems.size();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < systems.size(); ++k) {
      if (systems[k].page != item.page) continue;
      const float d = std::abs(systems[k].baseLine - StaffMiddleAbove - middle);
      if (d < bestDistance) {
        bestDistance = d;
        best = k;
      }
    }
    if (best == systems.size()) continue;
    SystemInk& s = systems[best];
    if (!inked[best]) {
      s.inkTop = e.top;
      s.inkBottom = e.bottom;
      inked[best] = true;
    } else {
      s.inkTop = std::min(s.inkTop, e.top);
      s.inkBottom = std::max(s.inkBottom, e.bottom);
    }
  }
  return systems;
}

}  // namespace ulvo
