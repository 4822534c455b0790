/*
 * Checks a typed section name and turns it into the bracket text to insert. The name is trimmed,
 * tested for characters it may not hold, then parsed as a mark to see that it really reads as a
 * section.
 */
#include "commands/SectionMarkForm.h"

#include "document/ExtensionBlockFile.h"
#include "music/ScoreMarks.h"

namespace ulvo {

SectionMarkForm::SectionMarkForm(Platform& platform) : platform_(platform) {}

bool SectionMarkForm::Confirm() {
  // A view, so trimming leaves the typed field as it was.
  std::u16string_view name = txtBolum;
  while (!name.empty() && name.front() == u' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == u' ') name.remove_suffix(1);
  if (name.empty()) {
    platform_.Message("Bölümün adını yazın ya da listeden seçin.");
    return false;
  }
  if (name.find_first_of(u"[\"") != std::u16string_view::npos) {
    platform_.Message("Bölüm adında [ ya da \" olamaz.");
    return false;
  }
  if (const std::string message = UnstorableMessage("Bölüm", name); !message.empty()) {
    platform_.Message(message);
    return false;
  }
  const std::u16string text = std::u16string(1, music::MarkSign) + std::u16string(name);
  // The score's own mark parser decides, so a name that passes here is read back as a section. "
  // Teslim " becomes "§Teslim" and then the bracket [§Teslim"].
  if (music::ParseMark(text).kind != music::MarkKind::Section) {
    platform_.Message("Bu ad bir ölçü değişimi ya da atlama (D.C., Fine …) olarak okunur; başka bir ad yazın.");
    return false;
  }
  mark = music::MarkBracket(text);
  confirmed = true;
  return true;
}

std::optional<std::u16string> AskSectionMark(Layout& L) {
  if (L.doc.BracketTextEntry) {
    L.platform.Beep();
    return std::nullopt;
  }
  SectionMarkForm form(L.platform);
  L.platform.ShowSectionMarkDialog(form);
  // The form is new for each call, so confirmed is true only if this dialog's Confirm succeeded.
  if (!form.confirmed) return std::nullopt;
  return form.mark;
}

}  // namespace ulvo
