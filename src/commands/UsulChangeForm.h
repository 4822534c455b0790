#pragma once
// The fields of "Usul değişimi…": the time signature (checked as the
// signature dialog checks it), the usul and the tempo of a change inside the
// piece. Confirmed, it gives the mark to insert at the cursor,
// `[§10/8 Aksaksemai =120"]`.
#include <array>
#include <string>

#include "platform/Platform.h"
#include "score/Document.h"

namespace ulvo {

class UsulChangeForm {
 public:
  UsulChangeForm(const Document& doc, Platform& platform);

  std::array<std::u16string, 2> txtOlcu;  // upper and lower number
  std::u16string txtUsul;                 // free text or a name of the table
  std::u16string txtTempo;                // empty: the tempo goes on

  // Fills the fields with the time signature and usul in force at the cursor.
  void Open();
  // The time signature an usul of the table gives, written into the time
  // fields; false (fields kept) for a name the table lacks.
  bool TakeUsulSignature();
  // Checks the fields; the first wrong one shows its message and returns
  // false. Otherwise sets `mark` and returns true.
  bool Confirm();
  bool confirmed = false;
  std::u16string mark;  // the whole bracket, "[" to "]"

 private:
  const Document& doc_;
  Platform& platform_;
};

}  // namespace ulvo
