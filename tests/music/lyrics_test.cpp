// A verse split into the syllable slots of the notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/Lyrics.h"
#include "score/Utf.h"

namespace ulvo::music {
namespace {

// A slot written as text: "Al<" begin, "dan=" middle, "ma>" end, "ku" single,
// a "_" after the syllable when it is held on, "~" a held slot, "*" a skipped one.
std::string Show(const std::vector<LyricSlot>& slots) {
  std::string out;
  for (const LyricSlot& s : slots) {
    if (!out.empty()) out += ' ';
    if (s.kind == LyricSlot::Kind::Held) out += '~';
    if (s.kind == LyricSlot::Kind::Skipped) out += '*';
    if (s.kind != LyricSlot::Kind::Syllable) continue;
    out += U16ToUtf8(s.text);
    const char marks[] = {'\0', '<', '=', '>'};
    if (s.syllabic != Syllabic::Single) out += marks[static_cast<int>(s.syllabic)];
    if (s.extend) out += '_';
  }
  return out;
}

TEST(Lyrics, SyllablesWordsHoldsAndSkips) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"Al-dan-ma dün-ya-nın", "Al< dan= ma> dün< ya= nın>"},
      {u"  ey   gül  ", "ey gül"},
      {u"yâr_ gel", "yâr_ ~ gel"},
      {u"yâr__gel", "yâr_ ~ ~ gel"},
      {u"ka-_lem", "ka<_ ~ lem>"},
      {u"a * b", "a * b"},
      {u"**a", "* * a"},
      {u"_a", "* a"},  // nothing to hold yet
      {u"a- b", "a< b>"},
      {u"a-*-b", "a< * b>"},
      {u"", ""},
  };
  for (const auto& [verse, shown] : cases) EXPECT_EQ(Show(SplitLyrics(verse)), shown) << U16ToUtf8(verse);
}

}  // namespace
}  // namespace ulvo::music
