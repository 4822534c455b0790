// Repeats unrolled and endings chosen: the letters of the notes in the order
// they sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "music/PlaybackOrder.h"

namespace ulvo::music {
namespace {

using namespace testing;

std::string Sounding(const Music& music, const std::vector<PlayedEvent>& order) {
  std::string out;
  for (const PlayedEvent& p : order) {
    const Event& e = music.events[static_cast<std::size_t>(p.event)];
    if (e.kind == EventKind::Note) out += static_cast<char>(e.letter);
  }
  return out;
}

TEST(PlaybackOrder, RepeatsAndEndings) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"4S{4L}4T", "SLLT"},
      {u"4S/4L}4T", "SLSLT"},          // no "{": from the start
      {u"4S}4L}4T", "SSLLT"},          // the second from after the first
      {u"{4S}{4L}", "SSLL"},
      {u"{4S[1.\"4L}][2.\"4T]4d", "SLSTd"},
      {u"{4S[1. Hane\"4L]}[2. Hane\"4T/]", "SLST"},  // the "}" after the first ending's "]"
      {u"{4S[1.\"4L/4M}][2.\"4T]4d", "SLMSTd"},
      {u"[1.\"4S]4L", "SL"},           // no repeat: a bracket like any other
      {u"{4S[2.\"4L]}", "SLSL"},       // a "2." with no first ending
      {u"{4S[1.\"4L", "SL"},           // a first ending with no repeat end
  };
  for (const auto& [text, letters] : cases) {
    const Music music = Read(text);
    EXPECT_EQ(Sounding(music, PlaybackOrder(music)), letters) << std::string(text.begin(), text.end());
  }
}

TEST(PlaybackOrder, NestedRepeatsAndJumps) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"{4S{4L}4T}", "SLLTSLLT"},  // the inner repeat on each pass of the outer
      {u"{4S{4L}}4T", "SLLSLLT"},
      {u"{4S{4L}4T{4d}}", "SLLTddSLLTdd"},
      {u"4S4L[\u00A7D.C.\"]", "SLSL"},
      {u"4S[\u00A7Fine\"]4L[\u00A7D.C. al Fine\"]4T", "SLS"},
      {u"4S[\u00A7Fine\"]4L4T", "SLT"},  // Fine before any jump: nothing
      {u"{4S}4L[\u00A7D.C.\"]", "SSLSL"},  // repeats not taken after the jump
      {u"{4S[1.\"4L}][2.\"4T]4d[\u00A7D.C.\"]", "SLSTdSTd"},
      {u"4S\u00AB4L4T[\u00A7D.S.\"]", "SLTLT"},
      {u"4S4L[\u00A7D.S.\"]4T", "SLT"},  // no segno: played on
      {u"4S\u00AB4L[\u00A7To Coda\"]4T[\u00A7D.S. al Coda\"][\u00A7Coda\"]4d", "SLTLd"},
      {u"4S\u00AB4L\u00BB4T[\u00A7D.S. al Coda\"]\u00BB4d", "SLTLd"},  // two coda signs
      {u"4S[\u00A7D.C.\"]4L", "SSL"},
      // Back to one passage from two places, each jump with its coda after it;
      // the repeat in the first coda is taken.
      {u"4S\u00AB4L[\u00A7To Coda\"][\u00A7Fine\"]4T[\u00A7D.S. al Coda\"][\u00A7Coda\"]{4d}4m[\u00A7D.S. al Fine\"]",
       "SLTLddmL"},
      // A jump that takes the repeats again; jumps inside a repeat are taken
      // again on its second pass.
      {u"4S\u00AB{4L}[\u00A7To Coda\"]4T[\u00A7D.S. al Coda tekrarlarla\"][\u00A7Coda\"]4d", "SLLTLLd"},
      {u"{4S\u00AB4L[\u00A7To Coda\"]4T[\u00A7D.S. al Coda\"][\u00A7Coda\"]}", "SLTLSLTL"},
  };
  for (const auto& [text, letters] : cases) {
    const Music music = Read(text);
    EXPECT_EQ(Sounding(music, PlaybackOrder(music)), letters) << std::string(text.begin(), text.end());
  }
}

TEST(PlaybackOrder, DeepNestingStopsGrowing) {
  std::u16string text;
  for (int k = 0; k < 40; ++k) text += u"{";
  text += u"4S";
  for (int k = 0; k < 40; ++k) text += u"}";
  const Music music = Read(text);
  EXPECT_EQ(PlaybackOrder(music).size(), MaxPlayedEvents);
}

TEST(PlaybackOrder, TicksRunOnThroughTheRepeat) {
  const Music music = Read(u"0S4L{4T}");
  std::vector<int> ticks;
  for (const PlayedEvent& p : PlaybackOrder(music))
    if (music.events[static_cast<std::size_t>(p.event)].kind == EventKind::Note) ticks.push_back(p.tick);
  EXPECT_EQ(ticks, (std::vector<int>{0, 30, 480, 960}));
}

TEST(PlaybackOrder, FromAnEventInsideARepeat) {
  const Music music = Read(u"4S{4L4T}4d{4m}");
  EXPECT_EQ(Sounding(music, PlaybackOrder(music, 3)), "TLTdmm");  // from the T: back to the "{" before it
  const std::vector<PlayedEvent> fromT = PlaybackOrder(music, 3);
  EXPECT_EQ(fromT.front().tick, 0);
  EXPECT_EQ(Sounding(music, PlaybackOrder(music, 5)), "dmm");  // after a finished repeat
  EXPECT_TRUE(PlaybackOrder(music, static_cast<int>(music.events.size())).empty());
}

}  // namespace
}  // namespace ulvo::music
