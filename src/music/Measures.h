#pragma once
// The music cut into bars, each with the time signature, usul and tempo in
// force, and the bar check: bars whose notes and rests do not add up to
// their time signature.
//
// A bar is what stands between two bar symbols (or the text's ends) and
// holds at least one note or rest other than a grace note; bars are counted
// from 1 in the order written. A change of time signature (a meter mark,
// music/ScoreMarks.h) counts from the bar it stands in when no note or rest
// of that bar comes before it, else from the next bar. A mark that names no
// usul keeps the usul in force when its time signature is that usul's,
// otherwise the bars after it have none.
#include <string>
#include <vector>

#include "music/Events.h"
#include "score/Document.h"

namespace ulvo::music {

struct Measure {
  int number = 0;      // 1-based
  int firstEvent = 0;  // index of its first note or rest in Music::events
  int lastEvent = 0;   // index of its last note or rest
  int first = 0;       // text positions: its first note or rest's first character
  int last = 0;        // its last note or rest's last character
  int tick = 0;        // written start
  int held = 0;        // ticks its notes and rests take, grace notes excepted
  int sound = 0;       // ticks it sounds, grace notes included
  TimeSignature time;  // in force
  std::u16string usul; // in force; empty when none
  int tempo = 0;       // a tempo a mark sets from this bar on (beats of time.BeatUnit a minute), else 0
  bool changes = false;  // a mark changes the time signature or usul here
};

// The ticks a bar of this signature holds.
int BarTicks(const TimeSignature& time);

std::vector<Measure> Measures(const Music& music, const TimeSignature& time, std::u16string_view usul);

// Bars that do not add up: every bar whose `held` is not its signature's,
// except a shorter first bar (a pickup) and a shorter last bar.
std::vector<Measure> BarsThatDoNotAddUp(const std::vector<Measure>& measures);

// A length in ticks as beats of the lower number, e.g. 2160 ticks in 8ths
// "9/8"; when not a whole number of them, in the smallest note value that
// holds it ("17/16").
std::string BeatsText(int ticks, int unit);

// What a bar holds and what it should, in Turkish: "9/8 var, 8/8 olmalı".
std::string HeldAndShouldText(const Measure& m);
// One line of the bar check: "ölçü 3: 9/8 var, 8/8 olmalı".
std::string BarFindingText(const Measure& m);

}  // namespace ulvo::music
