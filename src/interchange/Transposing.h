#pragma once
// Göçürme of a whole document: its notes and key signature moved by a number
// of komas and spelled again (music/Transpose.h), with what could not be
// spelled exactly said in Turkish, one line each, with its measure.
#include <string>
#include <vector>

#include "score/Document.h"

namespace ulvo::interchange {

// Moves the score text and the key signature; the cursor goes to the end of
// the text. Modified when anything changed. Returns the report lines.
std::vector<std::string> TransposeDocument(Document& doc, int komas);

}  // namespace ulvo::interchange
