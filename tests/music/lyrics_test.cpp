// A verse split into the syllable slots of the notes, and which verse each
// played note sings when a passage repeats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "music/Lyrics.h"
#include "music/SungLines.h"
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

// Each played note as "<line><syllable>", "<line>~" for a hold, "<line>*"
// for a skip, "." for a note without a slot; lines given as verses 1, 2, ….
std::string Sung(std::u16string_view text, const std::vector<std::u16string>& verses) {
  const Music music = testing::Read(text);
  const std::vector<PlayedEvent> order = PlaybackOrder(music);
  std::vector<std::vector<LyricSlot>> lines;
  for (const std::u16string& verse : verses) lines.push_back(SplitLyrics(verse));
  const std::vector<int> sung = SungLines(music, order, lines);
  std::string out;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Event& e = music.events[static_cast<std::size_t>(order[k].event)];
    if (e.kind != EventKind::Note) continue;
    if (!out.empty()) out += ' ';
    if (sung[k] == 0) {
      out += '.';
      continue;
    }
    out += std::to_string(sung[k]);
    const std::vector<LyricSlot>& line = lines[static_cast<std::size_t>(sung[k] - 1)];
    const std::size_t slot = static_cast<std::size_t>(e.syllable);
    if (slot >= line.size() || line[slot].kind == LyricSlot::Kind::Skipped) out += '*';
    else if (line[slot].kind == LyricSlot::Kind::Held) out += '~';
    else out += U16ToUtf8(line[slot].text);
  }
  return out;
}

TEST(SungLines, PassKSingsLineKWhereItHasSyllablesElseLineOne) {
  const struct {
    std::u16string text;
    std::vector<std::u16string> verses;
    std::string sung;
  } cases[] = {
      {u"{4S4L}", {u"a b", u"c d"}, "1a 1b 2c 2d"},
      {u"{4S4L}", {u"a b"}, "1a 1b 1a 1b"},                      // one line: sung every time
      {u"{4S4L}", {u"a b", u"* *", u"e f"}, "1a 1b 1a 1b"},      // line 2 gives nothing here
      {u"{4S4L}4T", {u"a b c", u"d e"}, "1a 1b 2d 2e 1c"},      // after the repeat: line 1 again
      {u"{4S4L}", {u"a b", u"* d"}, "1a 1b 2* 2d"},             // a skip of line 2 stays a skip
      {u"{4S4L}", {u"a b", u"c_"}, "1a 1b 2c 2~"},
      {u"4S{4L}4T", {u"a b c", u"* d"}, "1a 1b 2d 1c"},         // the verse under the repeat alone
      {u"{4S{4L}}", {u"a b", u"c d", u"* e", u"* f"}, "1a 1b 2d 2c 3e 4f"},  // the inner repeat counts on
      {u"{4S[1.\"4L}][2.\"4T]", {u"a b c", u"d"}, "1a 1b 2d 1c"},  // the second ending is sung once
      {u"{4S0L4T}", {u"a b", u"c d"}, "1a . 1b 2c . 2d"},       // a grace note takes no slot
      {u"{(4S4S)4L}", {u"a b", u"c d"}, "1a . 1b 2c . 2d"},     // nor the second note of a tie
      {u"4S4L[\u00A7D.C.\"]", {u"a b", u"c d"}, "1a 1b 2c 2d"},  // a jump back is a further pass
      {u"{4S}", {}, ". ."},
  };
  for (const auto& c : cases) EXPECT_EQ(Sung(c.text, c.verses), c.sung) << U16ToUtf8(c.text);
}

}  // namespace
}  // namespace ulvo::music
