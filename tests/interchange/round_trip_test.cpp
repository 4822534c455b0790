// A score exported as MusicXML (plain and compressed) imports back to the
// same text and block: every accidental and Koma value, the key, bars,
// repeats and endings, groups, grace notes, rests, signs, brackets, every
// line of lyrics and the title block. The texts are written as an import writes them: the
// key's Koma entries first, "(" before an accidental, "*" right after a
// syllable.
#include <gtest/gtest.h>

#include "InterchangeFixtures.h"
#include "score/Utf.h"

namespace ulvo::interchange {
namespace {

using namespace testing;

struct Case {
  const char* what;
  Document doc;
  bool exact = false;
};

ExtensionBlock Block(std::u16string koma, std::u16string lyrics = {}) {
  ExtensionBlock block;
  block.Koma = std::move(koma);
  block.Lyrics = std::move(lyrics);
  return block;
}

ExtensionBlock TitleBlock() {
  ExtensionBlock block;
  block.Title = u"Aldanma Dünyanın";
  block.Composer = u"Hacı Arif Bey";
  block.Makam = u"Uşşak";
  block.Usul = u"Aksak";
  block.Form = u"Şarkı";
  block.Tempo = 96;
  block.Ahenk = -9;
  return block;
}

TEST(RoundTrip, ExportedScoresImportBackToTheSameText) {
  const std::vector<Case> cases = {
      {"every accidental", Doc(u"$4T*4T#4T+4T=4T-4T/b4TB4T4T/")},
      {"every accidental, exact alters", Doc(u"$4T*4T#4T+4T=4T-4T/b4TB4T"), true},
      {"a key of three entries, a natural and the key again", Doc(u"4T4F=4F/4F4d", Key({{u'-', u'T'}, {u'#', u'f'}, {u'B', u'd'}}))},
      {"Koma entries in the key and before notes", Doc(u"4T-4m4F/", Key({{u'-', u'T'}, {u'#', u'f'}}), Block(u"-T:-2 #F:+3 -M:-3")), true},
      {"Koma entries of the quarter tones, rounded alters", Doc(u"4T+4d/", Key({{u'-', u'T'}}), Block(u"-T:-2 +D:+2"))},
      {"durations, dots and rests", Doc(u"1S/2S.4?/4S..8?7?5?0?6?/8L7L7L5L5L6L6L/")},
      {"a tie across a bar and a slur", Doc(u"(4F/4F)(8S8L8T)4d/")},
      {"a triplet with a rest and two triplets in a row", Doc(u"(8?8S8L3(7S7L7T3(7T7L7S3/")},
      {"grace notes", Doc(u"0S4L0T0d4r/")},
      {"bar kinds and repeats", Doc(u"4S|4L{4T}{4d}4r!")},
      {"endings", Doc(u"{4S4L/[1.\"4T}][2.\"4d/]4r!")},
      {"a bracket text, signs", Doc(u"4S[Nakarat\"4L«4T]»4d©4r/")},
      {"empty measures and a bar first", Doc(u"/4S//4L")},
      {"lyrics with held and skipped notes", Doc(u"4S4L4T4d/4r4m4f/", {}, Block({}, u"Al-dan_ ma* dün-ya"))},
      {"verses: the second under the repeat alone, the sixth after empty ones",
       Doc(u"{4S4L4T}4d/", {}, [] {
         ExtensionBlock block = Block({}, u"a-bi ci di");
         block.Lyrics2 = u"e f_";
         block.Lyrics6 = u"**h";
         return block;
       }())},
      {"the title block", Doc(u"4S4L/", {}, TitleBlock())},
      {"changes of time, usul and tempo", Doc(u"4S4S4S4S/[§9/8 Aksak =120\"]8S8S8S8S8S8S8S8S8S/[§4/4\"]2S2S!")},
      {"section marks at a bar and inside one", Doc(u"[§1. Hane\"]4S4L/[§Teslim\"]4T[§Mülâzime\"]4d!")},
      {"notes from F3 to G6", Doc(u"8Q8X8Y8Z8D8R8M8F/8S8L8T8d8r8m8f8s/8l8t8u8v8w8q8x/")},
  };
  for (const Case& c : cases) {
    ExportOptions options;
    options.musicXml.exactAlters = c.exact;
    for (ScoreFormat format : {ScoreFormat::MusicXml, ScoreFormat::CompressedMusicXml}) {
      const EncodedScore out = EncodeScore(c.doc, format, options);
      ASSERT_TRUE(out.ok) << c.what;
      const ScoreReading in = Import(out.bytes, format);
      EXPECT_EQ(U16ToUtf8(in.file.ScoreText), U16ToUtf8(c.doc.ScoreText)) << c.what;
      EXPECT_EQ(in.file.KeySignature, c.doc.KeySignature) << c.what;
      EXPECT_EQ(in.file.TimeSignature, c.doc.TimeSignature) << c.what;
      ExtensionBlock expected = c.doc.Extension;
      expected.MeasureLayout = true;  // an import is set by its bars
      EXPECT_EQ(in.file.Extension, expected) << c.what << ": " << U16ToUtf8(in.file.Extension.Koma) << " | "
                                             << U16ToUtf8(in.file.Extension.Lyrics);
      EXPECT_TRUE(in.report.empty()) << c.what << ": " << (in.report.empty() ? "" : in.report.front());
    }
  }
}

TEST(RoundTrip, ASectionMarkIsARehearsalMarkInItsMeasure) {
  const EncodedScore out = EncodeScore(Doc(u"4S4L/[§Teslim\"]4T4d!"), ScoreFormat::MusicXml, {});
  ASSERT_TRUE(out.ok);
  const std::string xml(out.bytes.begin(), out.bytes.end());
  const std::size_t second = xml.find("<measure number=\"2\"");
  const std::size_t rehearsal = xml.find("<rehearsal>Teslim</rehearsal>");
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(rehearsal, std::string::npos);
  EXPECT_GT(rehearsal, second);
  EXPECT_LT(rehearsal, xml.find("<note", second));
}

}  // namespace
}  // namespace ulvo::interchange
