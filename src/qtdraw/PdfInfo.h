#pragma once
// The document information of a PDF written by Qt, which sets its title and
// creator but has no author field: the author is added as an incremental
// update (the information dictionary again, with /Author, a new cross-reference
// section for it and a trailer pointing back at the old one), so that not one
// byte Qt wrote moves.
#include <string>
#include <string_view>

namespace ulvo {

// The PDF with /Author set to author; unchanged when author is empty or the
// file's trailer is not the classic one Qt writes.
std::string WithPdfAuthor(std::string pdf, std::u16string_view author);

}  // namespace ulvo
