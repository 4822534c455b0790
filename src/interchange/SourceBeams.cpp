#include "interchange/SourceBeams.h"

#include <algorithm>

#include "music/BeatGroups.h"
#include "music/Measures.h"
#include "music/ReadMusic.h"
#include "score/Alphabets.h"

namespace ulvo::interchange {

namespace {

constexpr int MostBeamed = 6;  // a beam group holds at most six notes

// How many notes the group that a break at position at would end holds
// already: counted back to what ends a group in the text (a bar line, a
// triplet's close, a bracket, a rest, a note too long to beam, a break not
// dropped); grace notes take no place in it.
int NotesBeamedBefore(std::u16string_view text, int at, const std::vector<int>& dropped) {
  int notes = 0;
  for (int k = at - 1; k >= 1; --k) {
    const char16_t c = text[static_cast<std::size_t>(k - 1)];
    if (c == BeamBreak && std::find(dropped.begin(), dropped.end(), k) != dropped.end()) continue;
    if (IsBarSymbol(c) || c == TripletClose || c == BracketClose || c == BracketOpen || c == RestSign ||
        c == BeamBreak)
      break;
    if (!IsDurationDigit(c)) continue;
    if (PositionIn(c, DurationDigits) < 4) break;
    if (c != u'0') ++notes;
  }
  return notes;
}

}  // namespace

std::u16string WithoutBreaksTheBeatsMake(std::u16string text, const std::vector<int>& breaks, const KeySignature& key,
                                         const TimeSignature& time, std::u16string_view usul) {
  if (breaks.empty()) return text;
  const music::Music music = music::ReadMusic(text, key, {}, {});
  const std::vector<music::Measure> measures = music::Measures(music, time, usul);
  std::vector<int> drop;
  std::size_t e = 0;
  std::size_t m = 0;
  for (const int at : breaks) {
    while (e < music.events.size() &&
           (music.events[e].kind != music::EventKind::Note || music.events[e].first <= at))
      ++e;
    if (e == music.events.size()) break;
    while (m + 1 < measures.size() && measures[m].lastEvent < static_cast<int>(e)) ++m;
    if (m >= measures.size()) break;
    const music::Measure& bar = measures[m];
    const std::vector<int> ends = music::BeamBeatEnds(bar);
    const bool beatEnds = std::find(ends.begin(), ends.end(), music.events[e].tick - bar.tick) != ends.end();
    const bool groupEnds = at > 1 && (text[static_cast<std::size_t>(at - 2)] == TripletClose ||
                                      NotesBeamedBefore(text, at, drop) >= MostBeamed);
    if (beatEnds || groupEnds) drop.push_back(at);
  }
  for (auto at = drop.rbegin(); at != drop.rend(); ++at) text.erase(static_cast<std::size_t>(*at - 1), 1);
  return text;
}

}  // namespace ulvo::interchange
