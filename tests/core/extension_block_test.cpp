// The extension block after the score text: the bytes it writes and the order
// of its lines, what it reads back and keeps, its read errors, the komas of
// the accidentals, and the two promises to older files and readers: a score
// without the block writes its old bytes, and a reader that stops at the
// score text still reads a score that has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "commands/DocumentCommands.h"
#include "document/FileFormat.h"
#include "music/Tuning.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Head = "-1 \r\n 4 \r\n 4 \r\n4S\r\n";  // 4/4, no key, "4S"

Document WithBlock(const ExtensionBlock& block, int16_t keyEntries = 0) {
  Document doc;
  doc.ScoreText = u"4S4L/";
  doc.KeySignature.Last = static_cast<int16_t>(keyEntries - 1);
  for (int i = 0; i < keyEntries; ++i) {
    doc.KeySignature.Accidental[static_cast<std::size_t>(i)] = 8;
    doc.KeySignature.Pitch[static_cast<std::size_t>(i)] = static_cast<int16_t>(11 + i);
  }
  doc.Extension = block;
  return doc;
}

ExtensionBlock EveryValue() {
  ExtensionBlock b;
  b.Lyrics = u"Al-dan-ma dün-ya-nın";  // set first, written last
  b.Ahenk = -4;
  b.Koma = u"-T:-2 #f:+5";
  b.PageLimit = false;
  b.MeasureLayout = true;
  b.Tempo = 120;
  b.Form = u"Şarkı";
  b.Usul = u"Aksak";
  b.Makam = u"Uşşak";
  b.Composer = u"Hacı Arif Bey";
  b.Lyricist = u"Ziver Paşa";
  b.Title = u"Aldanma = dünyanın ";  // "=" and blanks belong to the value
  b.Lyrics6 = u"al-tın-cı";  // the verses in their order, with gaps between them
  b.Lyrics2 = u"i-kin-ci kı-ta";
  b.Unknown = {{"Gufte7", "yedi"}, {"Renk", "mavi"}};
  return b;
}

TEST(ExtensionBlock, WritesOnlyWhatDiffersInTheWrittenOrder) {
  const struct {
    const char* name;
    ExtensionBlock block;
    std::string lines;  // after the score text
  } cases[] = {
      {"every value, Windows-1254 bytes", EveryValue(),
       "Ulvo-Ek 1\r\nBaslik=Aldanma = d\xFCnyan\xFDn \r\nBesteci=Hac\xFD Arif Bey\r\nGuftekar=Ziver Pa\xFE" "a\r\n"
       "Makam=U\xFE\xFE" "ak\r\nUsul=Aksak\r\nForm=\xDE" "ark\xFD\r\nTempo=120\r\nSayfa=serbest\r\nDizim=olcu\r\nKoma=-T:-2 #f:+5\r\nAhenk=-4\r\n"
       "Gufte=Al-dan-ma d\xFCn-ya-n\xFDn\r\nGufte2=i-kin-ci k\xFD-ta\r\nGufte6=al-t\xFDn-c\xFD\r\n"
       "Gufte7=yedi\r\nRenk=mavi\r\n"},
      {"defaults and empty values are not written",
       [] {
         ExtensionBlock b;
         b.Tempo = TempoDefault;
         b.Ahenk = 7;
         b.Unknown = {{"Bos", ""}};
         return b;
       }(),
       "Ulvo-Ek 1\r\nAhenk=7\r\n"},
      {"the page limit turned off alone", [] {
         ExtensionBlock b;
         b.PageLimit = false;
         return b;
       }(), "Ulvo-Ek 1\r\nSayfa=serbest\r\n"},
      {"nothing but defaults: no block", ExtensionBlock{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Document doc = WithBlock(c.block);
    const std::string bytes = EncodeDocument(doc);
    EXPECT_EQ(bytes, "-1 \r\n 4 \r\n 4 \r\n4S4L/\r\n" + c.lines);
    const ReadOutcome back = ParseDocument(bytes);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(EncodeDocument(WithBlock(back.file.Extension)), bytes);
    EXPECT_EQ(back.file.ScoreText, u"4S4L/");
  }
  const ReadOutcome all = ParseDocument(EncodeDocument(WithBlock(EveryValue())));
  EXPECT_EQ(all.file.Extension, EveryValue());
}

TEST(ExtensionBlock, ReadsTheBlockAndPassesOverLinesWithoutAMarker) {
  const struct {
    const char* name;
    std::string after;
    ExtensionBlock expected;
  } cases[] = {
      {"no lines after the text", "", {}},
      {"lines with no marker, as always", "rest\r\nTempo=500\r\n", {}},
      {"a word that only begins like the marker", "Ulvo-Ekler\r\nx\r\n", {}},
      {"an empty line, then a marker", "\r\nUlvo-Ek 1\r\nSayfa=yanlis\r\n", {}},
      {"the marker alone", "Ulvo-Ek 1\r\n", {}},
      {"empty values are the defaults", "Ulvo-Ek 1\r\nTempo=\r\nSayfa=\r\nBaslik=\r\n", {}},
      {"bare LF, no last line end, a sign before a number",
       "Ulvo-Ek 1\nAhenk=+53\nTempo=020\nKoma=  $Q:+9\t Bx:-0 ",
       [] {
         ExtensionBlock b;
         b.Ahenk = 53;
         b.Tempo = 20;
         b.Koma = u"  $Q:+9\t Bx:-0 ";
         return b;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadOutcome r = ParseDocument(std::string(Head) + c.after);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.file.ScoreText, u"4S");
    EXPECT_EQ(r.file.Extension, c.expected);
  }
  // A file's values go back as they were read, control characters and all;
  // an empty value of an unknown name is not kept.
  const ReadOutcome odd = ParseDocument(std::string(Head) + "Ulvo-Ek 1\r\nX=\r\nBaslik=a\tb\rc\r\n");
  ASSERT_TRUE(odd.ok) << odd.error;
  Document doc;
  doc.ScoreText = u"4S";
  doc.Extension = odd.file.Extension;
  EXPECT_EQ(EncodeDocument(doc), std::string(Head) + "Ulvo-Ek 1\r\nBaslik=a\tb\rc\r\n");
  // The short form is one line alone: lines after it make the file no score.
  EXPECT_FALSE(ParseDocument("4S\r\nUlvo-Ek 1\r\nBaslik=a\r\n").ok);
}

TEST(ExtensionBlock, RefusesAWrongBlockNamingItsLine) {
  const struct {
    std::string after;
    const char* says;  // a part of the message beside the line's number
  } cases[] = {
      {"Ulvo-Ek 2\r\nBaslik=x\r\n", "5. satır"},
      {"Ulvo-Ek\r\n", "5. satır"},
      {"Ulvo-Ek 1 \r\n", "5. satır"},
      {"Ulvo-Ek 1\r\nBaslik=x\r\nBaslik\r\n", "7. satır"},
      {"Ulvo-Ek 1\r\n\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nBaslik=x\r\nBaslik=y\r\n", "\"Baslik\" adı ikinci kez"},
      {"Ulvo-Ek 1\r\nGufte2=a\r\nGufte2=a\r\n", "7. satır"},
      {"Ulvo-Ek 1\r\nBa slik=x\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\n=x\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nTempo=19\r\n", "20 ile 400"},
      {"Ulvo-Ek 1\r\nTempo=401\r\n", "20 ile 400"},
      {"Ulvo-Ek 1\r\nTempo= 90\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nTempo=99999999999\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nAhenk=-54\r\n", "-53 ile 53"},
      {"Ulvo-Ek 1\r\nSayfa=serbest \r\n", "serbest"},
      {"Ulvo-Ek 1\r\nDizim=slots\r\n", "\"olcu\""},
      {"Ulvo-Ek 1\r\nKoma=-T:-2 -t:-1\r\n", "iki kez"},
      {"Ulvo-Ek 1\r\nKoma=-T:2\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nKoma=-T:+10\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nBaslik=a\x81\r\n", "6. satır"},
      {"Ulvo-Ek 1\r\nGufte=a\r\nGufte3=b\x81\r\n", "7. satır: Gufte3 değerinde"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    const ReadOutcome r = ParseDocument(std::string(Head) + c.after);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

TEST(ExtensionBlock, AFileWithAWrongBlockLeavesTheOpenDocumentAsItWas) {
  const fs::path path = fs::temp_directory_path() / ("ulvo-block-" + std::to_string(::getpid()) + ".ulv");
  std::ofstream(path, std::ios::binary) << Head << "Ulvo-Ek 1\r\nBaslik=Yeni\r\nTempo=1000\r\n";
  testing::TestPage page;
  page.doc.ScoreText = u"4L";
  page.doc.Extension.Title = u"Eski";
  page.doc.Modified = true;
  EXPECT_FALSE(OpenDocumentAt(page.layout, path.string(), "x.ulv"));
  EXPECT_EQ(page.doc.ScoreText, u"4L");
  EXPECT_EQ(page.doc.Extension.Title, u"Eski");
  EXPECT_TRUE(page.doc.Modified);
  ASSERT_EQ(page.platform.messages.size(), 1u);
  EXPECT_NE(page.platform.messages[0].find("7. satır"), std::string::npos);

  // A right block comes with the score; the opened document is unmodified.
  std::ofstream(path, std::ios::binary) << Head << "Ulvo-Ek 1\r\nBaslik=Yeni\r\n";
  EXPECT_TRUE(OpenDocumentAt(page.layout, path.string(), "x.ulv"));
  EXPECT_EQ(page.doc.Extension.Title, u"Yeni");
  EXPECT_FALSE(page.doc.Modified);
  fs::remove(path);
}

// The lines a reader of the old form takes: the first 2k + 6, k from line 1.
std::string OldReaderPart(const std::string& bytes) {
  const int k = std::stoi(bytes.substr(0, bytes.find('\r')));
  std::size_t end = 0;
  for (int line = 0; line < 2 * k + 6; ++line) end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

TEST(ExtensionBlock, AReaderOfTheOldFormSeesTheScoreAlone) {
  for (int16_t entries : {0, 1, 7}) {
    SCOPED_TRACE(entries);
    const Document with = WithBlock(EveryValue(), entries);
    const Document without = WithBlock({}, entries);
    const std::string bytes = EncodeDocument(with);
    EXPECT_EQ(OldReaderPart(bytes), EncodeDocument(without));
    EXPECT_GT(bytes.size(), EncodeDocument(without).size());
  }
}

TEST(ExtensionBlock, AScoreWithoutItWritesTheBytesOfEarlierVersions) {
  // Files written before the block existed: each reads and writes back
  // byte for byte, and has no block.
  const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
  const char* files[] = {"bench/scores/dense.ulv",
                         "bench/scores/quarters.ulv",
                         "bench/scores/brackets.ulv",
                         "fuzz/corpus/read_document/plain-4-4.ulv",
                         "fuzz/corpus/read_document/one-flat.ulv",
                         "fuzz/corpus/read_document/seven-entries.ulv",
                         "fuzz/corpus/read_document/two-digit-time.ulv",
                         "fuzz/corpus/read_document/brackets.ulv",
                         "fuzz/corpus/read_document/empty-text.ulv",
                         "fuzz/corpus/read_document/negative-time.ulv"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    std::ifstream in(root / file, std::ios::binary);
    ASSERT_TRUE(in) << (root / file);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const ReadOutcome r = ParseDocument(bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.file.Extension.IsDefault());
    Document doc;
    doc.ScoreText = r.file.ScoreText;
    doc.KeySignature = r.file.KeySignature;
    doc.TimeSignature = r.file.TimeSignature;
    doc.Extension = r.file.Extension;
    EXPECT_EQ(EncodeDocument(doc), bytes);
  }
}

TEST(KomaValue, ReadsEntriesAndRefusesWrongOnesAndPairsGivenTwice) {
  const music::KomaTableReading two = music::ParseKomaTable(u" -T:-2  #f:+5 ");
  ASSERT_TRUE(two.ok) << two.error;
  ASSERT_EQ(two.entries.size(), 2u);
  EXPECT_EQ(two.entries[0].glyph, u'-');
  EXPECT_EQ(two.entries[0].value, -2);
  EXPECT_EQ(two.entries[1].value, 5);
  EXPECT_TRUE(music::ParseKomaTable(u"").ok);
  // One accidental on two note names, two accidentals on one: both fine.
  EXPECT_TRUE(music::ParseKomaTable(u"-T:-2 -d:-1 bT:-3 =S:0").ok);
  for (std::u16string_view wrong : {u"-T:2", u"-T-2", u"-T:+10", u"xT:+1", u"-K:+1", u"-T:+1:", u"-T:-2 -t:-1",
                                    u"-T:-2 -T:-2", u"-Q:+1 -q:+1"}) {
    SCOPED_TRACE(std::string(wrong.begin(), wrong.end()));
    EXPECT_FALSE(music::ParseKomaTable(wrong).ok);
  }
}

}  // namespace
}  // namespace ulvo
