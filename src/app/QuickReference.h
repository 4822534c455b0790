#pragma once
// The built-in quick reference: every code character with the key that
// enters it and what it means, grouped as the alphabets are, in Turkish.
#include <QString>
#include <string_view>
#include <vector>

namespace ulvo {

struct ReferenceRow {
  std::u16string_view character;  // as it stands in the score text
  const char* key;                // what to type (UTF-8)
  const char* meaning;            // UTF-8
};

struct ReferenceSection {
  const char* title;  // UTF-8
  std::vector<ReferenceRow> rows;
};

const std::vector<ReferenceSection>& QuickReferenceSections();

// One key of the worked example that opens the help: typing a bar.
struct TypedKey {
  char16_t key;
  std::u16string_view text;  // the score text after it
  const char* what;          // UTF-8
};
const std::vector<TypedKey>& WorkedExample();
// The whole reference as one HTML page: the rule of note entry with a bar
// typed key by key first, the instruments and their General MIDI sounds last.
QString QuickReferenceHtml();
// The section on the time and key signature dialog, which F1 shows there.
QString SignatureHelpHtml();

}  // namespace ulvo
