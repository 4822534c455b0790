#pragma once
// The score text read as music: one event for each note, rest, bar symbol,
// bracket and sign, in the order written. Time is counted in ticks, 480 to a
// quarter note; pitch in komas above C4 (music/Pitch.h).
#include <cstdint>
#include <string>
#include <vector>

namespace ulvo::music {

inline constexpr int TicksPerQuarter = 480;

// `Tempo`: beats of the time signature's lower number per minute.
struct Tempo {
  int beatsPerMinute = 80;
  int beatUnit = 4;  // the time signature's lower number
};
inline constexpr int DefaultBeatsPerMinute = 80;

// Microseconds a quarter note lasts at this tempo (a beat unit that is not
// positive counts as a quarter).
int MicrosecondsPerQuarter(const Tempo& tempo);

enum class EventKind : uint8_t {
  Note,
  Rest,
  Bar,           // one of the five bar symbols, see BarKind
  BracketOpen,   // "[" with its text: an ending when `ending` is 1 or 2
  BracketClose,  // "]"
  Sign,          // segno, coda or the third sign
  Mark,          // a bracket whose text starts with the section sign (music/ScoreMarks.h), with its "]"
};

// In the order of BarSymbols "/|{}!".
enum class BarKind : uint8_t { Single = 1, Double, RepeatStart, RepeatEnd, Final };

struct Event {
  EventKind kind = EventKind::Note;
  // 1-based text positions of the event's first and last characters: a note
  // from its duration digit to its letter (or its last dot), a rest its digit
  // and "?", a bracket opening from "[" to its closing quote.
  int first = 0;
  int last = 0;
  // Written start in ticks, counted from the start of the text in the order
  // written (repeats not unrolled).
  int tick = 0;
  // Notes and rests: the value in ticks with dots and triplet applied. A
  // grace note's value is its short sounding value (see ReadMusic).
  int duration = 0;
  // Notes and rests: how long the event sounds (or is silent) in ticks: its
  // duration less what grace notes before it take. tick + sound is the start
  // of the next note or rest.
  int sound = 0;

  // Notes.
  char16_t letter = 0;   // the pitch letter
  char16_t digit = 0;    // the duration digit ("0": a grace note)
  char16_t written = 0;  // the accidental written before the note, 0 when none
  char16_t glyph = 0;    // the accidental in force (written, earlier in the bar or the key), 0 when none
  int koma = 0;          // absolute pitch in komas above C4, the Koma table applied
  int dots = 0;
  bool grace = false;
  bool tieStart = false;  // sounds on through the next note (a tie)
  bool tieStop = false;   // continues the note before it: no new sound, the same pitch
  bool legato = false;    // inside a slur group (not a tie, not a triplet)
  bool triplet = false;   // inside a triplet group (rests too)
  bool groupFirst = false;  // first note of its slur, tie or triplet group
  bool groupLast = false;   // last note of its group
  int syllable = -1;  // the lyrics' syllable slot (0, 1, ...), -1 for none

  // Bars.
  BarKind bar = BarKind::Single;

  // Bracket openings and marks: the text between "[" and its quote; for
  // bracket openings 1 or 2 when it is a first or second ending of a
  // repeat, else 0.
  std::u16string text;
  int ending = 0;

  // Signs: position in SignSymbols, 1..3.
  int sign = 0;
};

struct Music {
  std::vector<Event> events;  // in the order written
  int endTick = 0;            // the written length in ticks
  int syllableSlots = 0;      // how many notes take a syllable
};

}  // namespace ulvo::music
