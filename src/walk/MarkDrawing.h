#pragma once
// The marks of the score text (`["§6/8 Yürüksemai =160"]`, `["§Teslim"]`,
// `["§D.C."]`) drawn as an edition prints them, in place of the labelled
// bracket an ordinary bracket text gets: a change of time signature as the
// two numbers on the staff in a slot of their own, with the usul's name and
// the tempo above; a section mark as its text in a box above the staff; a
// jump as its words above the staff.
#include <optional>
#include <string_view>

#include "music/ScoreMarks.h"
#include "render/Layout.h"

namespace ulvo {

// The mark whose "[" stands at the 1-based position open, when the bracket
// has the mark's form: its text starts with the section sign and says
// something, and "]" follows its quote at once. None for an ordinary bracket
// text and for a mark still being typed.
std::optional<music::ScoreMark> MarkOpenedAt(std::u16string_view text, int open);
// The slots the token ending with the quote at position quote takes on the
// page: a change of time signature drawn as a mark takes one, as a note
// does, or two when a number has two digits; other bracket texts none.
int MarkSlotsEndingAt(std::u16string_view text, int quote);
// Draws the mark whose "[" the walk met at start and whose quote stands at
// position quote; a change of time signature first moves the pen one slot on.
void DrawMark(Layout& L, const music::ScoreMark& mark, const BracketStart& start, int quote);

}  // namespace ulvo
