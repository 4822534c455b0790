#pragma once
// What a score keeps beside its signatures and its text: the piece's title,
// composer, makam, usul, form and tempo, the page limit, the komas of the
// accidentals, the tuning and one verse of lyrics. In the file they stand
// after the score-text line, under the marker line "Ulvo-Ek 1", one "Ad=değer"
// line each and only when they differ from their defaults, so a reader that
// stops at the score text sees the score alone. Names this version does not
// know are kept as read and written back unchanged.
#include <optional>
#include <string>
#include <string_view>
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

// Reads the lines that follow the score-text line (without their line ends);
// firstLine is the file's number of the first of them. Without the marker
// line they are no block and are passed over. False with a Turkish
// description naming the line when the block is wrong; block is then as it was.
bool ReadExtensionBlock(const std::vector<std::string_view>& lines, int firstLine, ExtensionBlock& block,
                        std::string& error);
// The marker and a line for every value that differs from its default, in the
// written order, CR LF each, Windows-1254; empty when there is none.
std::string EncodeExtensionBlock(const ExtensionBlock& block);
// The first character of value that no block line can hold: a control
// character (a line end among them) or one Windows-1254 lacks.
std::optional<char16_t> UnstorableCharacter(std::u16string_view value);
// The message that refuses such a value in the field named what; empty when
// the value can be stored.
std::string UnstorableMessage(std::string_view what, std::u16string_view value);

}  // namespace ulvo
