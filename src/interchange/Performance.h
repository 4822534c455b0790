#pragma once
// The music as MIDI channel messages in time, koma-exact: every note sounds
// on the nearest key with a pitch bend, the bend range set to two semitones
// (RPN 0) on every channel used, so a player that ignores the RPN still
// bends right. Notes rotate over the fifteen channels other than the drums'
// (channel 10), so a channel is bent only while none of its notes sounds,
// and a note's release is never bent by the next one. The Standard MIDI File
// and the audio rendering are both written from this.
#include <cstdint>
#include <string>
#include <vector>

#include "music/Events.h"
#include "music/PlaybackOrder.h"
#include "score/Document.h"

namespace ulvo::interchange {

inline constexpr int BendRangeSemitones = 2;
inline constexpr int BendCentre = 8192;  // no bend; 0 .. 16383
inline constexpr int DrumChannel = 9;    // 0-based: General MIDI's channel 10

// One channel message: status (with its channel in the low four bits) and
// its two data bytes (the second unused by program changes).
struct MidiMessage {
  int tick = 0;
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  bool operator==(const MidiMessage&) const = default;
};

// Which written event sounds (or rests) from `tick` on: for a player that
// follows the text while it plays.
struct SoundingMark {
  int tick = 0;
  int event = 0;  // index into Music::events
  int first = 0;  // its text positions, 1-based
  int last = 0;
  int played = 0;     // its index in the played order
  int lyricLine = 0;  // the lyric line it sings (music/SungLines.h), 0 for none
};

struct PlaySettings {
  int ahenk = 0;  // komas added to every pitch
  music::Tempo tempo;
  TimeSignature time;
  std::u16string usul;          // the piece's usul (the block's), for the percussion
  bool usulPercussion = false;  // add the usul's strokes on the drum channel
  int program = 0;  // General MIDI program, 0-based (0: acoustic grand piano)
  int velocity = 80;
};

// Where a meter mark changes the time signature or the tempo, in played
// ticks.
struct MeterChange {
  int tick = 0;
  TimeSignature time;
  int microsecondsPerQuarter = 0;  // the tempo from here on
  bool newTime = false;            // the time signature changes here
  bool newTempo = false;           // the tempo changes here
  bool operator==(const MeterChange&) const = default;
};

// The usul's drums: düm on the low drum, tek on the high one (a kâ is a soft
// tek), the General MIDI toms that come closest to the kudüm's pair.
inline constexpr int DumKey = 43;  // high floor tom
inline constexpr int TekKey = 50;  // high tom

struct Performance {
  int microsecondsPerQuarter = 750000;
  TimeSignature time;
  std::vector<MeterChange> changes;   // in time order; empty when the score has no meter marks
  std::vector<MidiMessage> messages;  // in time order; at one tick a note-off comes before a note-on
  std::vector<SoundingMark> marks;    // one per note and rest played, in time order
  int endTick = 0;                    // when the last note or rest ends
};

// Microseconds from the start to `tick`, following the tempo changes.
double MicrosecondsAt(const Performance& performance, int tick);

// The nearest MIDI key to a fractional pitch in semitones (69 is A4) and the
// bend that makes up the rest, for a range of BendRangeSemitones.
struct KeyAndBend {
  int key = 0;
  int bend = BendCentre;
};
KeyAndBend NearestKeyAndBend(double semitones);

// The channels notes rotate over, in order: 0..8 and 10..15 (0-based).
int RotationChannel(int noteIndex);

// The events in `order` (music::PlaybackOrder) as MIDI messages. Meter
// marks give time-signature and tempo changes where their bars are played;
// with `usulPercussion` each bar with an usul of the table (not Serbest)
// adds that usul's strokes, one cycle per cycle of the usul, counted from
// the first bar, from every meter mark and from every change of usul (a
// pickup first bar takes the cycle's end). Tied notes
// sound as one; a note whose sound is empty (grace notes squeezed to nothing)
// is left out.
Performance Perform(const music::Music& music, const std::vector<music::PlayedEvent>& order,
                    const PlaySettings& settings);

}  // namespace ulvo::interchange
