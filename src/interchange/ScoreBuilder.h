#pragma once
// A score read from another format written as score text. Accidentals are
// written where the source shows one and wherever the key and the bar would
// otherwise give the note another glyph; a glyph that stands for another
// value than its table's becomes a Koma entry (the more frequent value when
// one glyph on one note name comes with two). A pitch the source gives in
// komas alone takes the nearest glyph that no other value of its note name
// holds in the piece (the most frequent value first), so that one entry a
// glyph holds them all. Lengths become a digit with
// dots, or two tied notes; ties, slurs and triplets become groups, which
// cannot overlap (triplets first, then ties, then slurs). Lyrics become the
// verse. What the text cannot hold goes to the report.
#include "document/FileFormat.h"
#include "interchange/ImportReport.h"
#include "interchange/ScoreSource.h"

namespace ulvo::interchange {

ScoreFile BuildScore(const SourceScore& source, ImportReport& report);

// A text that must fit the file's code page: every character it cannot hold
// becomes "?", and the report says so.
std::u16string Storable(std::u16string text, ImportReport& report, const std::string& measure = {});
// A tempo in beats of the time signature's lower number a minute, rounded
// and kept within Ulvo's range; the report says when it was not.
int StorableTempo(double beats, ImportReport& report);

}  // namespace ulvo::interchange
