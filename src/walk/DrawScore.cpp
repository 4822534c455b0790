#include "walk/DrawScore.h"

namespace ulvo {

RedrawOutcome DrawScore(Layout& L) {
  PageLayout page = LayOut(L.doc, L.options);
  Paint(page, L.platform, L.target());
  const bool wasFull = L.walk.PageFull;
  L.walk = std::move(page.walk);
  L.walk.PageFull = L.walk.PageFull || wasFull;
  L.pen = page.pen;
  if (page.caret) L.caret = *page.caret;
  L.doc.CurrentDuration = page.duration;
  return {L.walk.PageFull, L.doc.CurrentDuration, L.caret};
}

}  // namespace ulvo
