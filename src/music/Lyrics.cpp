#include "music/Lyrics.h"

namespace ulvo::music {

std::vector<LyricSlot> SplitLyrics(std::u16string_view verse) {
  std::vector<LyricSlot> slots;
  std::vector<bool> joinsPrevious;  // per slot: a "-" stands between this syllable and the one before
  int lastSyllable = -1;            // slot of the last syllable
  bool hyphen = false;              // a "-" since the last syllable
  std::u16string text;
  auto endSyllable = [&] {
    if (text.empty()) return;
    LyricSlot slot;
    slot.kind = LyricSlot::Kind::Syllable;
    slot.text = std::move(text);
    text.clear();
    joinsPrevious.resize(slots.size() + 1, false);
    joinsPrevious[slots.size()] = hyphen && lastSyllable >= 0;
    lastSyllable = static_cast<int>(slots.size());
    slots.push_back(std::move(slot));
    hyphen = false;
  };
  for (char16_t c : verse) {
    if (c == u' ' || c == u'\t' || c == u'-' || c == u'_' || c == u'*') endSyllable();
    if (c == u'-') hyphen = true;
    if (c == u'_' || c == u'*') {
      LyricSlot slot;
      slot.kind = (c == u'_' && lastSyllable >= 0) ? LyricSlot::Kind::Held : LyricSlot::Kind::Skipped;
      if (slot.kind == LyricSlot::Kind::Held) slots[static_cast<std::size_t>(lastSyllable)].extend = true;
      slots.push_back(std::move(slot));
    } else if (c != u' ' && c != u'\t' && c != u'-') {
      text += c;
    }
  }
  endSyllable();
  joinsPrevious.resize(slots.size() + 1, false);
  // The word of each syllable: joined to the one before and to the one after.
  int previous = -1;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (slots[k].kind != LyricSlot::Kind::Syllable) continue;
    std::size_t next = k + 1;
    while (next < slots.size() && slots[next].kind != LyricSlot::Kind::Syllable) ++next;
    const bool before = previous >= 0 && joinsPrevious[k];
    const bool after = next < slots.size() && joinsPrevious[next];
    slots[k].syllabic = before ? (after ? Syllabic::Middle : Syllabic::End) : (after ? Syllabic::Begin : Syllabic::Single);
    previous = static_cast<int>(k);
  }
  return slots;
}

std::vector<std::vector<LyricSlot>> SplitLyricLines(const ExtensionBlock& block) {
  std::vector<std::vector<LyricSlot>> lines;
  for (int line = 1; line <= block.LyricLinesUsed(); ++line) lines.push_back(SplitLyrics(block.LyricLine(line)));
  return lines;
}

}  // namespace ulvo::music
