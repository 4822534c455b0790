#include "walk/AboveStaff.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "render/PageGeometry.h"

namespace ulvo {

namespace {

constexpr float Clearance = 60;      // half a staff space between a text and the ink under it
constexpr float StaffTopAbove = 900;  // the top staff line over the base line

// Ink over the staff beneath a text: the call, its top and its extent across.
struct Beneath {
  std::size_t index = 0;
  float top = 0;
  float left = 0, right = 0;
};

// Whether an item may reach above y at all: a quick look that spares the
// curve's trigonometry for the note heads within the staff.
bool MayRiseAbove(const PaintItem& item, float y) {
  switch (item.kind) {
    case PaintItem::Kind::Line:
    case PaintItem::Kind::Box: return std::min(item.y1, item.y2) < y;
    case PaintItem::Kind::Circle: return item.y1 - item.radius < y;
    case PaintItem::Kind::Arc: return item.y1 - static_cast<float>(EllipseAxes(item.radius, item.aspect).b) < y;
    default: return true;
  }
}

void Raise(PaintItem& item, float by) {
  item.y1 -= by;
  if (item.kind == PaintItem::Kind::Line || item.kind == PaintItem::Kind::Box) item.y2 -= by;
  if (item.kind == PaintItem::Kind::Text) item.attributes.currentY -= by;
}

// One text above the staff on one system: its calls and its ink's box.
struct Part {
  int group = 0;
  int page = 1;
  float baseLine = 0;
  bool bracket = false;
  int system = -1;
  std::vector<std::pair<std::size_t, std::size_t>> calls;
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
};

std::vector<Part> PartsOf(const PageLayout& page, const WalkState& walk) {
  std::vector<Part> parts;
  for (const AboveStaffSpan& span : walk.AboveStaff) {
    auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& p) {
      return p.group == span.Group && p.page == span.Page && p.baseLine == span.BaseLine;
    });
    if (part == parts.end()) {
      part = parts.insert(parts.end(), Part{});
      part->group = span.Group;
      part->page = span.Page;
      part->baseLine = span.BaseLine;
      part->bracket = span.Bracket;
    }
    part->calls.emplace_back(span.From, std::min(span.To, page.items.size()));
  }
  for (Part& part : parts) {
    for (std::size_t k = 0; k < page.systems.size(); ++k)
      if (page.systems[k].page == part.page && page.systems[k].baseLine == part.baseLine)
        part.system = static_cast<int>(k);
    for (const auto& [from, to] : part.calls)
      if (const std::optional<InkBox> box = InkBoxOf(page, from, to)) {
        part.left = std::min(part.left, box->left);
        part.right = std::max(part.right, box->right);
        part.top = std::min(part.top, box->top);
        part.bottom = std::max(part.bottom, box->bottom);
      }
  }
  // A bracket beginning where one before it on its system ends joins it.
  constexpr float Adjoining = 480;
  std::vector<Part> joined;
  for (Part& part : parts) {
    const auto before = std::find_if(joined.rbegin(), joined.rend(), [&](const Part& p) {
      return p.bracket && part.bracket && p.page == part.page && p.baseLine == part.baseLine &&
             part.left >= p.right - Adjoining && part.left - p.right < Adjoining;
    });
    if (before == joined.rend() || part.left > part.right) {
      joined.push_back(std::move(part));
      continue;
    }
    before->calls.insert(before->calls.end(), part.calls.begin(), part.calls.end());
    before->left = std::min(before->left, part.left);
    before->right = std::max(before->right, part.right);
    before->top = std::min(before->top, part.top);
    before->bottom = std::max(before->bottom, part.bottom);
  }
  return joined;
}

// Whether a text's calls meet the ink of the system above its own on the
// page (where the system's lowest ink reaches below the text at all), or
// come within reach of it.
bool ReachesSystemAbove(const PageLayout& page, const std::vector<Part>& parts, float reach) {
  for (const Part& part : parts) {
    if (part.system < 1 || part.left > part.right) continue;
    const auto aboveIndex = static_cast<int16_t>(part.system - 1);
    const SystemInk& above = page.systems[static_cast<std::size_t>(aboveIndex)];
    if (above.page != part.page || above.inkBottom + reach < part.top) continue;
    for (const PaintItem& item : page.items) {
      if (item.system != aboveIndex || !IsInk(item) || ExtentOf(item).bottom + reach < part.top) continue;
      const InkAcross x = AcrossOf(item, page.texts);
      if (x.right + reach < part.left || x.left - reach > part.right) continue;
      for (const auto& [from, to] : part.calls)
        for (std::size_t i = from; i < to; ++i) {
          const PaintItem& call = page.items[i];
          if (!IsInk(call)) continue;
          const InkAcross across = AcrossOf(call, page.texts);
          const InkExtent e = ExtentOf(call);
          if (x.right + reach >= across.left && x.left - reach <= across.right &&
              ExtentOf(item).bottom + reach >= e.top && ExtentOf(item).top - reach <= e.bottom)
            return true;
        }
    }
  }
  return false;
}

}  // namespace

TextsAndSystemAbove LiftAboveStaffTexts(PageLayout& page, const WalkState& walk) {
  if (walk.AboveStaff.empty()) return {};
  std::vector<Part> parts = PartsOf(page, walk);
  // Which text each call belongs to, and per system the ink over its staff
  // (the title block aside: it stands above the first system, not on it).
  std::vector<int> owner(page.items.size(), -1);
  for (std::size_t k = 0; k < parts.size(); ++k)
    for (const auto& [from, to] : parts[k].calls)
      for (std::size_t i = from; i < to; ++i) owner[i] = static_cast<int>(k);
  std::vector<std::vector<Beneath>> overStaff(page.systems.size());
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    const PaintItem& item = page.items[i];
    if (item.system < 0 || (i >= walk.TitleFrom && i < walk.TitleTo)) continue;
    const auto system = static_cast<std::size_t>(item.system);
    if (system >= overStaff.size()) continue;
    const float staffTop = page.systems[system].baseLine - StaffTopAbove;
    if (!MayRiseAbove(item, staffTop) || !IsInk(item)) continue;
    const float top = ExtentOf(item).top;
    if (top >= staffTop) continue;
    const InkAcross x = AcrossOf(item, page.texts);
    overStaff[system].push_back({i, top, x.left, x.right});
  }

  for (std::size_t k = 0; k < parts.size(); ++k) {
    Part& part = parts[k];
    if (part.system < 0 || part.left > part.right) continue;
    const std::vector<Beneath>& beneath = overStaff[static_cast<std::size_t>(part.system)];
    // Each call of the text clear of the ink under it: a bracket's line
    // over the notes it spans, its hooks over what stands at its ends.
    float lift = 0;
    for (const auto& [from, to] : part.calls)
      for (std::size_t j = from; j < to; ++j) {
        const PaintItem& call = page.items[j];
        if (!IsInk(call)) continue;
        const InkAcross across = AcrossOf(call, page.texts);
        const float bottom = ExtentOf(call).bottom;
        for (const Beneath& under : beneath) {
          const int of = owner[under.index];
          if (of >= static_cast<int>(k)) continue;  // its own calls, and texts not set yet
          // A text set before this one may have risen since.
          const PaintItem& item = page.items[under.index];
          const InkAcross x = of < 0 ? InkAcross{under.left, under.right} : AcrossOf(item, page.texts);
          if (x.right <= across.left || x.left >= across.right) continue;
          lift = std::max(lift, bottom + Clearance - (of < 0 ? under.top : ExtentOf(item).top));
        }
      }
    if (lift <= 0) continue;
    for (const auto& [from, to] : part.calls)
      for (std::size_t i = from; i < to; ++i) Raise(page.items[i], lift);
    part.top -= lift;
    SystemInk& system = page.systems[static_cast<std::size_t>(part.system)];
    system.inkTop = std::min(system.inkTop, part.top);
  }
  // On paper the ink beneath a text may lift it further, and the ink of the
  // system above may reach lower, each by a beam's or flag's second stroke
  // (a glyph's further passes reach no further).
  constexpr float PaperReach = 2 * page::PrinterDoubling;
  if (!ReachesSystemAbove(page, parts, PaperReach)) return {};
  return {ReachesSystemAbove(page, parts, 0), true};
}

}  // namespace ulvo
