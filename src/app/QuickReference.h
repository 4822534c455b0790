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
// The whole reference as one HTML page.
QString QuickReferenceHtml();

}  // namespace ulvo
