#pragma once
// What a score keeps beside its signatures and its text: the piece's title,
// composer, makam, usul, form and tempo, the page limit, the komas of the
// accidentals, the tuning and one verse of lyrics. In the file they stand
// after the score-text line, under the marker line "Ulvo-Ek 1", one "Ad=değer"
// line each and only when they differ from their defaults, so a reader that
// stops at the score text sees the score alone. Names this version does not
// know are kept as read and written back unchanged. The reading and writing
// are document/ExtensionBlockFile's.
#include <string>
#include <utility>
#include <vector>

namespace ulvo {

inline constexpr int TempoLowest = 20, TempoHighest = 400, TempoDefault = 80;
inline constexpr int AhenkLimit = 53;  // whole komas either way: one octave

struct ExtensionBlock {
  std::u16string Title;     // Baslik
  std::u16string Composer;  // Besteci
  std::u16string Makam;     // Makam
  std::u16string Usul;      // Usul
  std::u16string Form;      // Form
  int Tempo = TempoDefault;  // Tempo: beats of the lower time number a minute
  bool PageLimit = true;    // Sayfa: absent = one page; "serbest" = pages grow
  std::u16string Koma;      // Koma: entries "GL:V", kept as written
  int Ahenk = 0;            // Ahenk: transposition of playback in komas
  std::u16string Lyrics;    // Gufte: one verse, syllables in note order
  // Names of no meaning here with their values, bytes as read, in file order
  // (an empty value is as if not given).
  std::vector<std::pair<std::string, std::string>> Unknown;

  bool operator==(const ExtensionBlock&) const = default;
  // Nothing to write: the file ends with the score text.
  bool IsDefault() const { return *this == ExtensionBlock{}; }
};

}  // namespace ulvo
