#pragma once
// The layout a document chooses: the slot layout (every token its slot,
// lines full to the margin) or the measure layout ("Dizim=olcu" in the file:
// lines broken at bar lines, notes spaced by duration, lines spread to the
// right margin).
#include "platform/Platform.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

// Chooses the measure layout (on) or the slot layout; sets Modified when it
// changes. Under the page limit a score that the chosen layout would run
// past the page is refused with a message and left as it was; false then.
bool SetMeasureLayout(Document& doc, Platform& platform, bool on, const LayoutOptions& options);

// The "Ölçüye göre diz" command: turns the measure layout over, then a full
// redraw.
void ToggleMeasureLayout(Layout& L);

}  // namespace ulvo
