#include "music/GlyphsInUse.h"

#include <algorithm>

#include "music/KeyEntries.h"
#include "music/Pitch.h"

namespace ulvo::music {

std::vector<GlyphUse> GlyphsInUse(const Music& music, const KeySignature& key, const Tuning& tuning) {
  std::vector<GlyphUse> out;
  auto add = [&](char16_t glyph, char16_t letter) {
    const int name = NoteNameOf(letter);
    if (glyph == 0 || name < 0) return;
    if (std::any_of(out.begin(), out.end(),
                    [&](const GlyphUse& u) { return u.glyph == glyph && u.noteName == name; }))
      return;
    const bool own = std::any_of(tuning.koma.begin(), tuning.koma.end(), [&](const KomaEntry& e) {
      return e.glyph == glyph && NoteNameOf(e.letter) == name;
    });
    out.push_back({glyph, letter, name, GlyphValue(tuning, glyph, name), own});
  };
  for (const KeyEntry& k : KeyEntries(key)) add(k.glyph, k.letter);
  for (const Event& e : music.events)
    if (e.kind == EventKind::Note) add(e.glyph, e.letter);
  return out;
}

}  // namespace ulvo::music
