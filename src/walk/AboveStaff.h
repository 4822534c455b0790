#pragma once
// The measure layout sets its texts above the staff (a bracket with its
// text, an ending, a section's name, the usul and tempo of a change, a jump)
// as an edition does: each stands clear above the highest ink beneath it,
// however high the notes, stems, ledger lines and slurs there reach.
#include <cstddef>

#include "render/Layout.h"
#include "render/PageLayout.h"

namespace ulvo {

// Notes the calls drawn while it lives as part of the text above the staff
// named group on the system at (page, baseLine), a bracket's or a mark's;
// only in the measure layout.
class AboveStaffCalls {
 public:
  AboveStaffCalls(WalkState& walk, int group, int page, float baseLine, bool bracket = false)
      : walk_(walk), span_{walk.CallsSoFar(), 0, group, page, baseLine, bracket} {}
  ~AboveStaffCalls() {
    span_.To = walk_.CallsSoFar();
    if (walk_.Plan.Active && span_.To > span_.From) walk_.AboveStaff.push_back(span_);
  }
  AboveStaffCalls(const AboveStaffCalls&) = delete;
  AboveStaffCalls& operator=(const AboveStaffCalls&) = delete;

 private:
  WalkState& walk_;
  AboveStaffSpan span_;
};

// Raises each text walk noted above the staff, on each of its systems, until
// it keeps half a staff space above every ink of that system under it that
// rises over the staff (texts noted before it among them); the system's
// ink reaches up with it. Brackets that follow each other on a system (a
// first and a second ending) rise as one, to one height.
// Whether one of them then reaches down to the ink of the system above its
// own on the page, and whether one comes near enough to it that it may on
// paper, whose ink reaches a little further.
struct TextsAndSystemAbove {
  bool meet = false;
  bool mayMeetOnPaper = false;
};
TextsAndSystemAbove LiftAboveStaffTexts(PageLayout& page, const WalkState& walk);

}  // namespace ulvo
