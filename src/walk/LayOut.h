#pragma once
// The layout of a page: the whole score text placed as data, without a
// drawing target or a platform.
#include "render/PageLayout.h"
#include "render/SlotPlan.h"
#include "score/Document.h"

namespace ulvo {

// How LayOut reached its layout: the measure layout's plan of the lines,
// and the systems its last walk was given (with the lyrics) when it moved
// them apart.
struct LayoutRoute {
  SlotPlan plan;
  std::vector<SystemPlace> systems;
  bool spaced = false;  // the last walk was given systems
  // The most pages any walk ran onto, the systems' moves included: 1 when
  // none left the first page, and the page limit then changed nothing.
  int pagesReached = 1;
  // The ink of the systems on paper that the rows of lyrics stand under.
  std::vector<SystemInk> rows;
};

// Lays the score out from its first character: the first system with clef,
// key and time signature, every token at the pen with line breaks, the
// caret at the cursor, the lyrics, the arcs. The result holds where things
// stand (stems, heads, caret places, systems and their ink, PageFull, the
// duration in force at the end, the pages) and the drawing as paint items
// for the medium of options, with the beeps, messages and caret follows of
// the walk among them.
// route, when given, is told how the layout was reached.
[[nodiscard]] PageLayout LayOut(const Document& doc, const LayoutOptions& options, LayoutRoute* route = nullptr);
// The layout LayOut reached along route, for the same document and options,
// in one walk.
[[nodiscard]] PageLayout LayOutAlong(const Document& doc, const LayoutOptions& options, const LayoutRoute& route);
// The layout as if the pages grew (the page limit off), whatever the
// document says: the pages its text runs onto.
[[nodiscard]] PageLayout LayOutOnGrowingPages(const Document& doc, const LayoutOptions& options = {},
                                              LayoutRoute* route = nullptr);

}  // namespace ulvo
