#pragma once
// What a piece of text may hold to go into the score: the characters of a
// bracket text, and code text pasted at the cursor.
#include <string>
#include <string_view>

namespace ulvo {

// Characters a bracket text can hold: what the file's code page can store,
// without control characters, and without "[" (the step back from a closing
// quote looks for the nearest "[", so a second one would split the text).
bool FitsBracketText(char16_t c);

// Code text as it comes from the clipboard: line ends around it dropped and
// blanks written as the blank slot, as the space bar types it.
std::u16string CodeFromClipboard(std::u16string_view clip);

// Whether piece, inserted into text at the token boundary cursor, keeps the
// score's form: whole tokens only (every duration digit with its pitch letter
// or rest, every bracket opening with its text and closing quote), only code
// characters outside bracket texts, and every duration dot right after a note.
bool PieceKeepsForm(std::u16string_view text, int cursor, std::u16string_view piece);

}  // namespace ulvo
