#pragma once
// The usuls: for each its time signature, the beat grouping that beams and
// counts it, and the strokes of one cycle (düm on the low drum, tek on the
// high one, kâ/ke a soft tek), with their lengths in units of the time
// signature's lower number.
//
// An usul whose cycle is longer than one bar can be written (more than 99
// beats, e.g. Zencir 120/4) is written over several bars of smaller
// signatures; `bars` lists them in order. Serbest has no cycle and no
// strokes.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "score/Document.h"

namespace ulvo::music {

enum class StrokeKind : uint8_t { Dum, Tek, Ka };

struct UsulEntry {
  std::u16string_view name;      // as shown in the list, e.g. u"Aksak"
  int beats = 0;                 // the cycle's time signature; 0/0 for Serbest
  int unit = 0;
  std::string_view grouping;     // "2+2+2+3": beats of the lower number in each group
  std::string_view strokes;      // "D2 T1 K1 ...": D düm, T tek, K kâ; empty: the skeleton of the grouping
  std::string_view bars;         // empty: one bar; else the bars' signatures, e.g. "16/4 20/4"
};

struct UsulStroke {
  int offset = 0;  // ticks from the start of the cycle
  StrokeKind kind = StrokeKind::Dum;
};

// Every usul, the most used first.
std::span<const UsulEntry> UsulTable();

// The usul a name stands for, with the corpus's spellings understood:
// circumflexes, blanks, hyphens and dots do not count ("Devr-i Kebîr" is
// Devrikebir, "K. Curcuna" Kapalı Curcuna), nor a trailing " II"; nullptr
// when none.
const UsulEntry* FindUsul(std::u16string_view name);

// The time signature a name gives: "(N/D)" written after it (a mertebe, as
// "Aksak (9/4)"), else the table's for one bar (the first bar of a long
// cycle). None for Serbest or an unknown name.
std::optional<TimeSignature> UsulSignature(std::u16string_view name);

// The signatures of the bars one cycle takes (one for most usuls).
std::vector<TimeSignature> UsulBars(const UsulEntry& usul);

// The grouping as numbers; a usul written over several bars gives the bars'
// own beats. Empty for Serbest.
std::vector<int> UsulGrouping(const UsulEntry& usul);

// The cycle's length in ticks when the lower number is `unit` (the usul's
// own when 0); 0 for Serbest.
int UsulCycleTicks(const UsulEntry& usul, int unit = 0);

// The strokes of one cycle, in order, for that lower number.
std::vector<UsulStroke> UsulStrokes(const UsulEntry& usul, int unit = 0);

}  // namespace ulvo::music
