#pragma once
// A MusicXML score (partwise) read as a score: the first part, its first
// staff and first voice. Accidentals from their names (the SMuFL glyph name
// first), otherwise the nearest glyph to the alter in whole komas; an alter
// of exactly one semitone on a sharp or flat is that glyph's table value. A
// key-alter is in komas when it equals its key-accidental's table value,
// otherwise in semitones (the nearest multiple of 0.5 of the table value, as
// the program writes keys for MuseScore, counts as the table value). What
// the score text cannot hold goes to the report.
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "interchange/ScoreSource.h"

namespace ulvo::interchange {

struct MusicXmlReading {
  bool ok = false;
  std::string error;  // Turkish, when not ok
  SourceScore score;
};

MusicXmlReading ReadMusicXml(std::string_view bytes, ImportReport& report);

}  // namespace ulvo::interchange
