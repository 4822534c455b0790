#pragma once
// The measure layout's plan: where every slot the walk advances to stands
// once the lines are broken at bar lines and spread to the right margin. The
// walk still goes token by token and draws each at the pen; every advance
// takes the next planned place instead of the next 240-twip slot.
#include <vector>

namespace ulvo {

struct PlannedSlot {
  float X = 0;    // the pen's x at this slot, whole twips
  int Line = 0;   // the system, counted from 0 over all pages
  int Index = 0;  // text position of the token's last character (a meter mark: its quote)
};

struct SlotPlan {
  bool Active = false;             // the measure layout: the walk follows the plan
  std::vector<PlannedSlot> Slots;  // in the order the walk advances
  int Lines = 0;                   // systems the plan takes
  // Per text position: a beat of the bar's grouping begins with the note
  // (its accidental or grace notes first) that starts here, and a beam
  // group ends before it.
  std::vector<bool> BeatStarts;
  // Per line: the number of the bar it begins in (0: none), shown above
  // every line's start but the first.
  std::vector<int> LineBars;
};

}  // namespace ulvo
