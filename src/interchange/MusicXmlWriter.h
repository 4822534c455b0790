#pragma once
// The score as MusicXML 4.0, partwise, uncompressed: one part, one measure
// per bar symbol, the key as a non-traditional key (step, alter, accidental
// and octave of each entry), every note's alter from its komas (komas x
// 12/53) and each written accidental by its MusicXML name with its SMuFL
// glyph; durations, dots, rests, triplets, ties and slurs as the music model
// reads them, grace notes, beams as the page draws them, bar lines, repeats
// and endings, signs, bracket texts, the title block, the lyrics and the tempo.
#include <cstdint>
#include <string>
#include <vector>

#include "score/Document.h"

namespace ulvo::interchange {

struct MusicXmlOptions {
  // Off: "#" and "B" are written with alter +1 and -1 and every key-alter as
  // the nearest multiple of 0.5, which MuseScore 3 needs to keep them (it
  // drops a sharp or flat whose alter is not whole and refuses other
  // key-alters). On: every alter exactly as its komas give it.
  bool exactAlters = false;
};

// The stems of a document as the page draws them, by 1-based position of its
// text (the layout's StemDirections on growing pages: +1 up, -1 down, 0 none;
// a beamed group's direction times its number of notes at its first digit),
// given by the layer that lays the page out.
using StemsOf = std::vector<int16_t> (*)(const Document& doc);

// The MusicXML text of doc, its stems and beams from stemsOf. Control
// characters in the texts of its extension block (title, composer, makam,
// usul, form, lyrics) cannot stand in XML: they are left out (before the
// stems are asked for), and a line for each text that held any goes to report.
std::string MusicXmlText(const Document& doc, StemsOf stemsOf, const MusicXmlOptions& options = {},
                         std::vector<std::string>* report = nullptr);

}  // namespace ulvo::interchange
