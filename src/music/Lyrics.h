#pragma once
// One line of lyrics (`Gufte`, `Gufte2` …) split into the syllable slots of the notes
// (Event::syllable): blanks separate words, "-" the syllables of a word, "_"
// holds the syllable before it over the next note, "*" leaves the next note
// without a syllable. "Al-dan-ma dün-ya-nın" gives six slots: Al (begin),
// dan (middle), ma (end), dün (begin), ya (middle), nın (end).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "score/ExtensionBlock.h"

namespace ulvo::music {

// A syllable's place in its word, as MusicXML names it.
enum class Syllabic : uint8_t { Single, Begin, Middle, End };

struct LyricSlot {
  enum class Kind : uint8_t {
    Syllable,  // a syllable starts on this note
    Held,      // "_": the syllable before sounds on over this note
    Skipped,   // "*": no syllable on this note
  };
  Kind kind = Kind::Skipped;
  std::u16string text;                  // the syllable (Syllable only)
  Syllabic syllabic = Syllabic::Single;  // (Syllable only)
  bool extend = false;                  // held over the next note(s) by "_" (Syllable only)
};

// Slot k of the result belongs to the note whose Event::syllable is k; notes
// beyond the result's end have no syllable, and slots beyond the last such
// note have no note. Two syllables belong to one word when a "-" stands
// between them; a "_" before any syllable holds nothing and is a skip.
std::vector<LyricSlot> SplitLyrics(std::u16string_view verse);

// Every lyric line of the block split, line 1 first, up to the last one used.
std::vector<std::vector<LyricSlot>> SplitLyricLines(const ExtensionBlock& block);

}  // namespace ulvo::music
