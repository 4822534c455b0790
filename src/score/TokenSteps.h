#pragma once
// One token left or right from a cursor-style position (characters left of it).
// A token is a duration digit with the character after it, a "[" with its
// bracket text and closing quote, or any other single character.
#include <string_view>

namespace ulvo {

// "One step right". p + 1, over a duration digit onto its pitch letter or rest sign, and from a
// "[" onto its closing quote. A "[" without its quote stops at the end.
void BirAdimSaga(std::u16string_view text, int& p);
// "One step left". Back from a closing quote to its "[", one character left, and back over the
// duration digit of a note or rest. A quote without its "[" is a token of its own.
void BirAdimSola(std::u16string_view text, int& p);

// Whether the token right of `from` is a bracket opening with its text (a
// duration digit may stand before the "["): it takes no room, even when its
// closing quote is missing and it runs to the end of the text.
bool OpensBracketText(std::u16string_view text, int from);

}  // namespace ulvo
