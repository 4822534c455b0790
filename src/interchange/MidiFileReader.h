#pragma once
// Reads a Standard MIDI File back into its messages, and from them the notes
// as they sound: key, bend and bend range in force on their channel, program,
// start and end. What the tests check a written file with, and what any
// other program's file can be looked at with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ulvo::interchange {

struct MidiFileEvent {
  int tick = 0;   // absolute
  int track = 0;  // 0-based
  uint8_t status = 0;  // a channel status byte, or 0xFF for a meta event, 0xF0/0xF7 for sysex
  uint8_t data1 = 0;   // a meta event's type
  uint8_t data2 = 0;
  std::string data;    // a meta or sysex event's bytes
};

struct MidiFile {
  bool ok = false;
  std::string error;  // what is wrong, when not ok
  int format = 0;
  int tracks = 0;
  int division = 0;  // ticks a quarter
  std::vector<MidiFileEvent> events;  // every track's, merged in time order (stable: track order at one tick)
};

// Running status, meta and sysex events are read; SMPTE time division is refused.
MidiFile ReadMidiFile(std::string_view bytes);

// The first tempo meta event's microseconds a quarter; 500000 when none.
int FirstTempo(const MidiFile& file);

struct SoundedNote {
  int tick = 0;
  int endTick = -1;  // -1: never ended
  int channel = 0;   // 0-based
  int key = 0;
  int velocity = 0;
  int program = 0;            // in force on the channel at the note-on
  int bend = 8192;            // in force on the channel at the note-on
  int bendRangeCents = 200;   // in force on the channel (RPN 0; 200 until set)
  bool bendRangeSet = false;  // RPN 0 was set on the channel before the note
  bool bentWhileSounding = false;  // a pitch bend came on its channel before it ended
  // Key plus bend, in fractional semitones (69 is A4).
  double Semitones() const;
};

// The notes in the order they start.
std::vector<SoundedNote> SoundedNotes(const MidiFile& file);

}  // namespace ulvo::interchange
