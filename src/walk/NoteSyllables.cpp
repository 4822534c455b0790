/*
 * Matches verse slots to notes, then counts the rows each system needs. SyllablesOfNotes splits
 * the lyrics, reads the music once and fills one table per verse, indexed by text position.
 * LyricRowsOfSystems looks up through At each head the walk placed, so the walk must be over the
 * same text.
 */
#include "walk/NoteSyllables.h"

#include <algorithm>

#include "music/ReadMusic.h"

namespace ulvo {

const music::LyricSlot* NoteSyllables::At(int line, int letter) const {
  const auto l = static_cast<std::size_t>(line - 1);
  if (l >= byLetter.size() || letter < 0 || letter >= static_cast<int>(byLetter[l].size())) return nullptr;
  const int k = byLetter[l][static_cast<std::size_t>(letter)];
  return k < 0 ? nullptr : &lines[l][static_cast<std::size_t>(k)];
}

NoteSyllables SyllablesOfNotes(const Document& doc) {
  NoteSyllables sung;
  sung.lines = music::SplitLyricLines(doc.Extension);
  if (sung.lines.empty()) return sung;
  const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, {});
  for (const std::vector<music::LyricSlot>& slots : sung.lines) {
    std::vector<int>& byLetter = sung.byLetter.emplace_back(static_cast<std::size_t>(doc.Length()) + 2, -1);
    for (const music::Event& e : m.events) {
      if (e.kind != music::EventKind::Note || e.syllable < 0) continue;
      if (e.syllable >= static_cast<int>(slots.size())) break;
      if (slots[static_cast<std::size_t>(e.syllable)].kind == music::LyricSlot::Kind::Skipped) continue;
      // An event may span several characters; the first one equal to its letter is taken as the
      // note's place.
      for (int k = e.first; k <= e.last; ++k)
        if (doc.At(k) == e.letter) {
          byLetter[static_cast<std::size_t>(k)] = e.syllable;
          break;
        }
    }
  }
  return sung;
}

std::vector<int> LyricRowsOfSystems(const NoteSyllables& sung, const WalkState& walk) {
  std::vector<int> rows(walk.Systems.size(), 0);
  std::size_t system = 0;  // heads come in text order, so mostly in system order
  const auto on = [&](std::size_t k, const HeadPlace& head) {
    return walk.Systems[k].Page == head.Page && walk.Systems[k].BaseLine == head.Y;
  };
  for (const HeadPlace& head : walk.Heads) {
    if (system >= walk.Systems.size() || !on(system, head)) {
      system = 0;
      while (system < walk.Systems.size() && !on(system, head)) ++system;
      if (system == walk.Systems.size()) continue;
    }
    // Counts down and stops at the rows already found, so a head can only raise the number: with 3
    // verses and 1 row so far, verses 3 and 2 are tried.
    for (int line = static_cast<int>(sung.lines.size()); line > rows[system]; --line)
      if (sung.At(line, head.Index) != nullptr) {
        rows[system] = line;
        break;
      }
  }
  return rows;
}

}  // namespace ulvo
