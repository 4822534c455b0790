#pragma once
// The makam corpus's event files (.mu2): UTF-8, one event a line, columns
// separated by tabs (Kod, Nota53, Pay, Payda, Legato%, Bas, Çek, Söz-1,
// Söz-2, Offset), a header line first.
//
// Kod 9 is a note (a rest when Nota53 is empty), 8 a grace note, 0 a rest;
// Pay/Payda its length in whole notes. Nota53 is a Turkish note name (Do Re
// Mi Fa Sol La Si, any case), its octave (4: the octave of C4) and an
// optional koma suffix, "b" or "#" and 1..9 ("Si4b1"). Söz-1 holds the
// syllable sung on the note, Söz-2 the second verse's; a syllable that ends
// in a blank ends its word, a text without a letter (".") holds the note's
// place, and a name in capitals ("SAZ", "1. HANE", "TESLİM") is a section
// mark before the note.
// Header events: 50 makam (Söz-1 the name, Söz-2 the key: entries such as
// "B4b1" apart by "/" or ","), 51 usul (Söz-1, Pay/Payda the time
// signature), 52 tempo (Legato% beats a minute of the unit Pay/Payda), 57
// form, 58 composer, 59 lyricist, 60 title; 62 (folk song or not) and 63
// (the glyphs of the file's own print) are read and left, as Ulvo spells
// every pitch from its komas. A 51 or 52 after the first note
// is a change of usul or tempo: a mark where the next note's bar begins.
// Rows without a length carry signs in the lyric columns: "(" and ":" a
// repeat, "(1" … "1)" an ending (")" ends the repeated part before them);
// "[" … "]", "{" … "}" and "<" … ">" repeats too, around others (the whole
// piece again for its second verse).
// Other codes below 50 are notes with an ornament the page does not draw.
// Bar lines come from the time signature; a note across one is tied over
// it. A row Ulvo cannot read or has no sign for is reported and left out;
// only a file with no readable row is refused.
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "interchange/ScoreSource.h"

namespace ulvo::interchange {

struct Mu2Reading {
  bool ok = false;
  std::string error;  // Turkish, when not ok
  SourceScore score;
};

Mu2Reading ReadMu2(std::string_view bytes, ImportReport& report);

// A note name as the file writes it ("Si4b1", "Fa5#4", "B4b1", "sol4 "):
// false when it is none.
struct Mu2Pitch {
  int noteName = 0;
  int octave = 4;
  int komas = 0;
};
bool ParseMu2Pitch(std::string_view text, Mu2Pitch& pitch);

}  // namespace ulvo::interchange
