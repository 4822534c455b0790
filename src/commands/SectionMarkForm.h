#pragma once
// The field of "Bölüm işareti…": the name of a section (1. Hane … Karar, or
// free text) to stand boxed above the staff at the cursor. Confirmed, it
// gives the mark to insert there, `[§Teslim"]`.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "render/Layout.h"

namespace ulvo {

// The sections the dialog lists, in the order of a piece's parts.
inline constexpr std::array<std::u16string_view, 12> SectionNames = {
    u"1. Hane", u"2. Hane", u"3. Hane", u"4. Hane", u"Teslim", u"Mülâzime",
    u"Zemin",   u"Nakarat", u"Meyan",   u"Aranağme", u"Saz",    u"Karar",
};

class SectionMarkForm : public SectionMarkFields {
 public:
  explicit SectionMarkForm(Platform& platform);

  // An empty name (txtBolum), or one the file or a bracket text cannot hold,
  // shows its message and returns false. Otherwise sets `mark` and returns true.
  bool Confirm() override;
  bool confirmed = false;
  std::u16string mark;  // the whole bracket, "[" to "]"

 private:
  Platform& platform_;
};

// The "Bölüm işareti…" command up to the insertion: the dialog, and the mark
// its "Tamam" gives; nothing when it is given up, and a beep (nothing) while
// a bracket text is being typed.
std::optional<std::u16string> AskSectionMark(Layout& L);

}  // namespace ulvo
