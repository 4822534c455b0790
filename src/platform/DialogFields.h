#pragma once
// What each modal dialog shows and gives back: its fields, and the check its
// "Tamam" runs. The commands fill the fields and hold the rules (the forms,
// SignatureForm and the others, derive from these); the desktop program draws
// the window around them; tests play the user.
#include <array>
#include <string>
#include <vector>

namespace ulvo {

// "Ölcü ve donanim": the time signature and the key signature entries.
class SignatureFields {
 public:
  virtual ~SignatureFields() = default;
  std::array<std::u16string, 2> txtOlcu;     // upper and lower number
  std::array<std::u16string, 7> txtDonanim;  // key entries: accidental then pitch letter
  // Checks the fields; true when they were stored (the dialog closes).
  virtual bool Confirm() = 0;
};

// The beam slope: fixed or fitted ("variable").
class SlopeFields {
 public:
  virtual ~SlopeFields() = default;
  virtual int SelectedIndex() const = 0;  // 0 "Sabit" (fixed), 1 "Degisken" (variable)
  virtual void Choose(int index) = 0;     // an option button clicked
  virtual void Confirm() = 0;             // "Tamam"
  virtual void Cancel() = 0;              // "Vazgec"
};

// "Eser bilgileri": title, composer, lyricist, makam, usul, form and tempo.
class PieceInfoFields {
 public:
  enum Field { Title, Composer, Lyricist, Makam, Usul, Form, Tempo, FieldCount };
  virtual ~PieceInfoFields() = default;
  std::array<std::u16string, FieldCount> txtEser;  // the texts of the fields, by Field
  virtual bool Confirm() = 0;
};

// "Perdeler": the komas of each accidental–note pair the score uses, and the Ahenk.
class TuningFields {
 public:
  struct Row {
    char16_t glyph = 0;
    char16_t letter = 0;   // the letter the pair was first met with
    std::string label;     // as the dialog shows it: "# Fa"
    int tableValue = 0;    // the glyph's value in the table of the eight
    int value = 0;         // komas, -9 .. +9: what the spin box holds
  };
  virtual ~TuningFields() = default;
  std::vector<Row> rows;  // the pairs the score uses
  int ahenk = 0;          // -53 .. +53
  virtual bool Confirm() = 0;
};

// "Güfte": the lines of lyrics, the first one and the verses under it.
class LyricsFields {
 public:
  virtual ~LyricsFields() = default;
  // Line 1 … LyricLineCount of the fields.
  virtual std::u16string& Line(int line) = 0;
  virtual bool Confirm() = 0;
};

// "Bölüm işareti": the name of a section.
class SectionMarkFields {
 public:
  virtual ~SectionMarkFields() = default;
  std::u16string txtBolum;  // a name of the list or free text
  virtual bool Confirm() = 0;
};

}  // namespace ulvo
