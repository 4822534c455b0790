#pragma once
// A score as an import reads it from another format, before it is written as
// score text: notes with their pitch in komas and their length, bars,
// brackets and signs, the key, the time and the title block. ScoreBuilder
// turns it into a .ulv score.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "interchange/Fraction.h"
#include "music/Events.h"
#include "music/Lyrics.h"
#include "score/Document.h"

namespace ulvo::interchange {

struct SourceLyric {
  enum class Kind : uint8_t {
    None,      // no syllable; a note under a held syllable keeps it
    Syllable,  // a syllable starts here
    Held,      // the syllable before sounds on over this note
  };
  Kind kind = Kind::None;
  std::u16string text;
  music::Syllabic syllabic = music::Syllabic::Single;
  bool extendStart = false;  // (Syllable) held over the notes after it
  bool extendStop = false;   // (Held) the last note it is held over
};

// Where a note stands in the source's first beam.
enum class SourceBeam : uint8_t { None, Begin, Continue, End };

struct SourceNote {
  bool rest = false;
  bool grace = false;
  bool hidden = false;  // a rest the page leaves empty
  int noteName = 0;     // 0 C .. 6 B
  int octave = 4;
  int komas = 0;         // from the note name's natural
  char16_t glyph = 0;    // the glyph the source names; 0: spelled from the komas
  bool semitone = false; // no glyph named, an alter of exactly one semitone: a sharp or a flat
  bool shown = false;    // the source shows the accidental on this note
  int power = -1;        // the written value when the source names it: 0 whole .. 6 sixty-fourth
  int dots = 0;
  Fraction length;       // how long it sounds, in whole notes (a triplet's already 2/3)
  bool triplet = false;  // three in the time of two
  bool tupletStart = false;
  bool tupletStop = false;
  bool tieStart = false;
  bool tieStop = false;
  bool slurStart = false;
  bool slurStop = false;
  SourceBeam beam = SourceBeam::None;  // (SourceScore::beamsGiven) its place in the source's beam
  SourceLyric lyric;                                       // lyric line 1
  std::array<SourceLyric, LyricLineCount - 1> laterLyrics;  // lines 2 … 6
  SourceLyric& Lyric(int line) { return line == 1 ? lyric : laterLyrics[static_cast<std::size_t>(line - 2)]; }
  const SourceLyric& Lyric(int line) const {
    return line == 1 ? lyric : laterLyrics[static_cast<std::size_t>(line - 2)];
  }
};

struct SourceItem {
  enum class Kind : uint8_t { Note, Bar, BracketOpen, BracketClose, Sign };
  Kind kind = Kind::Note;
  SourceNote note;
  music::BarKind bar = music::BarKind::Single;
  std::u16string text;  // a bracket's
  int sign = 0;         // 1..3
  std::string measure;  // for the report
};

struct SourceKeyEntry {
  int noteName = 0;
  int octave = 4;
  char16_t glyph = 0;
  int komas = 0;
};

struct SourceScore {
  std::vector<SourceKeyEntry> key;
  TimeSignature time;
  ExtensionBlock block;  // title, composer, makam, usul, form, tempo, ahenk; the rest is built
  std::vector<SourceItem> items;
  bool beamsGiven = false;  // the source beams its notes: one without a beam stands alone
};

}  // namespace ulvo::interchange
