#pragma once
// The layout of a page: the whole score text placed as data, without a
// drawing target or a platform.
#include "render/PageLayout.h"
#include "score/Document.h"

namespace ulvo {

// Lays the score out from its first character: the first system with clef,
// key and time signature, every token at the pen with line breaks, the
// caret at the cursor, the lyrics, the arcs. The result holds where things
// stand (stems, heads, caret places, systems and their ink, PageFull, the
// duration in force at the end, the pages) and the drawing as paint items
// for the medium of options, with the beeps, messages and caret follows of
// the walk among them.
[[nodiscard]] PageLayout LayOut(const Document& doc, const LayoutOptions& options);
// The layout as if the pages grew (the page limit off), whatever the
// document says: the pages its text runs onto.
[[nodiscard]] PageLayout LayOutOnGrowingPages(const Document& doc, const LayoutOptions& options = {});

}  // namespace ulvo
