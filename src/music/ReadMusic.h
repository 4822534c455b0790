#pragma once
// Reads the score text as music: the notes with their pitch in komas and
// their time in ticks, rests, bars, brackets and signs, in the order written.
//
// Pitch. A key-signature entry gives its accidental to its note name in every
// octave. An accidental written before a note (only ")", "@", "(" and the
// beam break may stand between it and the note's duration digit) holds for
// that staff position until the next bar symbol, and "=" cancels both the key
// and an earlier accidental until the bar. The koma value of the glyph in
// force comes from the Koma table when it has an entry for that glyph and
// note name, otherwise from the table of the eight.
//
// Groups. A "(" and the next ")" or "3" (outside bracket texts) make a group;
// a later "(" before the closing character replaces the pending one. A group
// closed by ")" that holds exactly two notes on the same staff position, no
// grace note and no rest is a tie: one sound, the second note takes the
// first one's pitch and glyph, also across a bar. Any other ")" group is
// legato; a "3" group is a triplet: its notes and rests take 2/3 of their
// value.
//
// Time. Whole 1920 ticks, half 960, quarter 480, eighth 240, sixteenth 120,
// thirty-second 60, sixty-fourth 30 ("6", and "0" for a rest). A dot makes a
// note 1.5 times as long (two dots 1.75). A grace note "0" before a letter
// takes a sixty-fourth below 90 beats a minute and a thirty-second from 90
// on; it takes that time from the next note, which starts later and sounds
// shorter by it. Grace notes before one note take together at most half of
// it (each gets an equal share then). Grace notes with no note after them
// before a rest or the end of the text take their own time.
//
// Lyrics. Every note takes the next syllable slot except grace notes and the
// second note of a tie (one sound, one syllable); rests take none.
//
// Endings. A bracket whose text starts with "1." is a first ending when a
// repeat end "}" follows it before the next bracket or repeat start; a
// bracket starting with "2." right after a first ending is its second ending.
//
// Marks. A bracket whose text starts with the section sign is a mark
// (music/ScoreMarks.h), one event together with a "]" right after its quote.
//
// Damaged texts read without failing: a duration digit with neither a letter
// nor "?" after it, a letter with no digit before it and every character of no
// alphabet are passed over; a "[" without its closing quote ends the reading.
#include <string_view>

#include "music/Events.h"
#include "music/Tuning.h"
#include "score/Document.h"

namespace ulvo::music {

Music ReadMusic(std::u16string_view text, const KeySignature& key, const Tuning& tuning, const Tempo& tempo);

// The index of the first event that starts right of a cursor standing after
// `cursorPos` characters; events.size() when there is none.
int FirstEventAfter(const Music& music, int cursorPos);

}  // namespace ulvo::music
