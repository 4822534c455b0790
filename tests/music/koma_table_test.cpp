// The `Koma` value: entries "GL:V" read and written back, and what it does
// to a glyph's value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/Tuning.h"

namespace ulvo::music {
namespace {

TEST(KomaTable, ReadsEntriesAndWritesThemBack) {
  const KomaTableReading good = ParseKomaTable(u"  -T:-2\t#F:+3  +m:+2 *L:0 $x:+9 BQ:-9 =D:+1 ");
  ASSERT_TRUE(good.ok) << good.error;
  const std::vector<KomaEntry> expected = {{u'-', u'T', -2}, {u'#', u'F', 3}, {u'+', u'm', 2}, {u'*', u'L', 0},
                                           {u'$', u'x', 9},  {u'B', u'Q', -9}, {u'=', u'D', 1}};
  EXPECT_EQ(good.entries, expected);
  EXPECT_EQ(FormatKomaTable(good.entries), u"-T:-2 #F:+3 +m:+2 *L:0 $x:+9 BQ:-9 =D:+1");
  EXPECT_TRUE(ParseKomaTable(u"").ok);
  EXPECT_TRUE(ParseKomaTable(u"   ").entries.empty());
  EXPECT_FALSE(ParseKomaTable(u"=D:1").ok);  // a value other than 0 carries its sign
  EXPECT_EQ(FormatKomaTable({}), u"");
}

TEST(KomaTable, RefusesWhatIsNoEntry) {
  struct Case {
    std::u16string value;
    std::string says;  // part of the message
  };
  const std::vector<Case> cases = {
      {u"-T:-2 -t:-3", "\"-\" değiştiricisi Si notası için iki kez"},  // one pair in two octaves
      {u"-T:-2 -T:-2", "iki kez"},
      {u"#F:+10", "\"#F:+10\" girdisi: değer -9 ile +9 arasında"},
      {u"#F:-12", "-9 ile +9"},
      {u"xF:+1", "\"x\" bir değiştirici değil"},
      {u"#P:+1", "\"P\" bir nota harfi değil"},
      {u"#F+1", "GL:V biçiminde değil"},
      {u"#F:", "GL:V"},
      {u"#F:+", "GL:V"},
      {u"#F:1a", "GL:V"},
      {u"#F:+123", "GL:V"},
      {u"b", "GL:V"},
  };
  for (const Case& c : cases) {
    const KomaTableReading read = ParseKomaTable(c.value);
    EXPECT_FALSE(read.ok) << c.says;
    EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
  }
}

TEST(KomaTable, AnEntryGivesItsGlyphOnItsNoteNameItsValue) {
  Tuning tuning;
  tuning.koma = ParseKomaTable(u"-T:-2 #f:+3").entries;
  EXPECT_EQ(GlyphValue(tuning, u'-', 6), -2);  // Si, from the letter T
  EXPECT_EQ(GlyphValue(tuning, u'#', 3), 3);   // Fa, from the letter f
  EXPECT_EQ(GlyphValue(tuning, u'-', 2), -1);  // Mi: the table
  EXPECT_EQ(GlyphValue(tuning, u'b', 6), -4);  // another glyph on Si: the table
  EXPECT_EQ(GlyphValue(tuning, 0, 6), 0);
}

}  // namespace
}  // namespace ulvo::music
