#pragma once
// The one source of text metrics for every page the program writes: the
// design advances, kerning and vertical extent of DejaVu Sans (Book) for the
// characters a score can hold (the Windows-1254 repertoire), kept as a table
// generated from the font file by tools/make_font_metrics.cpp. No font file
// is read at run time. All results are twips at a font size in points (one
// em is 20 twips a point), as the font lays text out unhinted.
#include <string_view>

namespace ulvo::font {

struct TextExtent {
  float width = 0;    // advance of the whole text, kerning included
  float ascent = 0;   // from the top of the text box down to the base line
  float descent = 0;  // from the base line down to the bottom of the text box
};

// Width, ascent and descent of text at fontSize points.
TextExtent MeasureText(std::u16string_view text, float fontSize);
// The advance of text alone (MeasureText's width).
float TextWidth(std::u16string_view text, float fontSize);
// Base line below the top of the text box, and the box below the base line.
float Ascent(float fontSize);
float Descent(float fontSize);

// In font units (UnitsPerEm to the em): the advance of one character (that
// of the font's missing glyph for characters the table does not hold) and
// the kerning between two neighbours (0 for most pairs).
int AdvanceUnits(char16_t c);
int KerningUnits(char16_t left, char16_t right);

}  // namespace ulvo::font
