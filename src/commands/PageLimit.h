#pragma once
// The page limit: on (the default), the score is one page and a key that
// would run past it is taken back; off ("Sayfa=serbest" in the file), the
// pages grow as the text needs.
#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

// The pages the score fills: 1 under the page limit, else as many as its
// text runs onto when laid out on growing pages.
int PagesNeeded(const Document& doc, const LayoutOptions& options);
// Whether the score text runs past the first page. Turning the limit back on
// then would cut the score, so it is refused.
bool TextNeedsMoreThanOnePage(const Layout& L);

// A score with lyrics whose systems, moved apart for the lyrics, run past
// the one page it is limited to opens with the limit off, as an import does:
// true when it was turned off (the status line says so).
bool LiftPageLimitForLyrics(Document& doc, Platform& platform, const LayoutOptions& options);

// Turns the limit on or off; sets Modified when it changes. Turning it on
// when needsMorePages shows a message and leaves it off; false then.
bool SetPageLimit(Document& doc, Platform& platform, bool on, bool needsMorePages);

// The "Sayfa sınırı" command: turns the limit over, then a full redraw.
void TogglePageLimit(Layout& L);

}  // namespace ulvo
