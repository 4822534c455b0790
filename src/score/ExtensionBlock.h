#pragma once
// What a score keeps beside its signatures and its text: the piece's title,
// composer, lyricist, makam, usul, form and tempo, the page limit, the layout, the komas of the
// accidentals, the tuning and up to six lines (verses) of lyrics. In the file they stand
// after the score-text line, under the marker line "Ulvo-Ek 1", one "Ad=değer"
// line each and only when they differ from their defaults, so a reader that
// stops at the score text sees the score alone. Names this version does not
// know are kept as read and written back unchanged. The reading and writing
// are document/ExtensionBlockFile's.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ulvo {

inline constexpr int TempoLowest = 20, TempoHighest = 400, TempoDefault = 80;
inline constexpr int AhenkLimit = 53;  // whole komas either way: one octave
inline constexpr int LyricLineCount = 6;  // Gufte, Gufte2 … Gufte6

struct ExtensionBlock {
  std::u16string Title;     // Baslik
  std::u16string Composer;  // Besteci
  std::u16string Lyricist;  // Guftekar: who wrote the words
  std::u16string Makam;     // Makam
  std::u16string Usul;      // Usul
  std::u16string Form;      // Form
  int Tempo = TempoDefault;  // Tempo: beats of the lower time number a minute
  bool PageLimit = true;    // Sayfa: absent = one page; "serbest" = pages grow
  bool MeasureLayout = false;  // Dizim: absent = the slot layout; "olcu" = lines broken at bar lines, notes spaced by duration
  std::u16string Koma;      // Koma: entries "GL:V", kept as written
  int Ahenk = 0;            // Ahenk: transposition of playback in komas
  std::u16string Lyrics;    // Gufte: the first line of lyrics, syllables in note order
  std::u16string Lyrics2, Lyrics3, Lyrics4, Lyrics5, Lyrics6;  // Gufte2 … Gufte6: the verses under it
  // Names of no meaning here with their values, bytes as read, in file order
  // (an empty value is as if not given).
  std::vector<std::pair<std::string, std::string>> Unknown;

  bool operator==(const ExtensionBlock&) const = default;
  // Nothing to write: the file ends with the score text.
  bool IsDefault() const { return *this == ExtensionBlock{}; }
  // Lyric line 1 … LyricLineCount.
  const std::u16string& LyricLine(int line) const;
  std::u16string& LyricLine(int line);
  // The number of the last lyric line that holds anything, 0 when none.
  int LyricLinesUsed() const;
};

// The lyric lines in order, line 1 first.
inline constexpr std::array<std::u16string ExtensionBlock::*, LyricLineCount> LyricLineFields = {
    &ExtensionBlock::Lyrics,  &ExtensionBlock::Lyrics2, &ExtensionBlock::Lyrics3,
    &ExtensionBlock::Lyrics4, &ExtensionBlock::Lyrics5, &ExtensionBlock::Lyrics6};

inline const std::u16string& ExtensionBlock::LyricLine(int line) const {
  return this->*LyricLineFields[static_cast<std::size_t>(line - 1)];
}

inline std::u16string& ExtensionBlock::LyricLine(int line) {
  return this->*LyricLineFields[static_cast<std::size_t>(line - 1)];
}

inline int ExtensionBlock::LyricLinesUsed() const {
  for (int line = LyricLineCount; line >= 1; --line)
    if (!LyricLine(line).empty()) return line;
  return 0;
}

}  // namespace ulvo
