#pragma once
// Small helpers for the music tests: a key signature from glyph–letter
// pairs, a score read with a Koma table and a tempo, its notes.
#include <string>
#include <utility>
#include <vector>

#include "music/ReadMusic.h"
#include "score/Alphabets.h"

namespace ulvo::music::testing {

inline KeySignature Key(std::initializer_list<std::pair<char16_t, char16_t>> entries) {
  KeySignature key;
  for (const auto& [glyph, letter] : entries) {
    ++key.Last;
    key.Accidental[static_cast<std::size_t>(key.Last)] = PositionIn(glyph, AccidentalSymbols);
    key.Pitch[static_cast<std::size_t>(key.Last)] = PositionIn(letter, PitchLetters);
  }
  return key;
}

inline Tuning WithKoma(std::u16string_view table, int ahenk = 0) {
  Tuning tuning;
  tuning.koma = ParseKomaTable(table).entries;
  tuning.ahenk = ahenk;
  return tuning;
}

inline Music Read(std::u16string_view text, const KeySignature& key = {}, const Tuning& tuning = {},
                  int beatsPerMinute = 80) {
  return ReadMusic(text, key, tuning, Tempo{beatsPerMinute, 4});
}

inline std::vector<Event> Notes(const Music& music) {
  std::vector<Event> out;
  for (const Event& e : music.events)
    if (e.kind == EventKind::Note) out.push_back(e);
  return out;
}

}  // namespace ulvo::music::testing
