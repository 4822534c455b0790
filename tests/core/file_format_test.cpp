// The score file: its bytes, the reader's two forms and its errors, the safe
// write, and the Windows-1254 code page beneath it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "commands/DocumentCommands.h"
#include "document/FileFormat.h"
#include "score/Codepage.h"
#include "support/TestPage.h"

namespace ulvo {
namespace {

namespace fs = std::filesystem;

// Last holds the index of the last key entry, not a count: no entries give -1, seven give 6. The
// caller must pass no more entries than the key signature has room for, since the loop stores each
// one unchecked.
Document MakeDoc(std::u16string text, std::vector<std::pair<int16_t, int16_t>> key, int16_t beats,
                 int16_t unit) {
  Document doc;
  doc.ScoreText = std::move(text);
  // The size is cast before 1 is taken off, so an empty key gives 0 - 1 = -1 and not the wrapped
  // value of an unsigned subtraction.
  doc.KeySignature.Last = static_cast<int16_t>(key.size()) - 1;
  for (std::size_t i = 0; i < key.size(); ++i) {
    doc.KeySignature.Accidental[i] = key[i].first;
    doc.KeySignature.Pitch[i] = key[i].second;
  }
  doc.TimeSignature = {beats, unit};
  return doc;
}

// The bytes are written out by hand and serve both ways: as what the encoder must give and as what
// the reader is fed.
struct WriteCase {
  const char* name;
  Document doc;
  std::string bytes;
};

// Reading starts from the hand-written bytes, not from the encoder's result, so a mistake made
// alike in writer and reader can't cancel itself out.
TEST(ScoreFile, WritesTheFullFormByteForByteAndReadsItBack) {
  // The lines are Last, then an accidental and a pitch for each entry, then beats, beat unit and
  // text. A number ends in a blank, and one that isn't negative also starts with a blank where the
  // minus would stand: " 4 " but "-3 ". One entry thus takes 1 + 2 + 2 + 1 = 6 lines.
  const WriteCase cases[] = {
      {"empty score", MakeDoc(u"", {}, 4, 4), "-1 \r\n 4 \r\n 4 \r\n\r\n"},
      {"one entry B on T", MakeDoc(u"4S", {{8, 11}}, 4, 4), " 0 \r\n 8 \r\n 11 \r\n 4 \r\n 4 \r\n4S\r\n"},
      {"seven entries",
       MakeDoc(u"8d8r", {{3, 15}, {3, 12}, {3, 16}, {3, 13}, {3, 10}, {3, 14}, {7, 11}}, 9, 8),
       " 6 \r\n 3 \r\n 15 \r\n 3 \r\n 12 \r\n 3 \r\n 16 \r\n 3 \r\n 13 \r\n 3 \r\n 10 \r\n 3 \r\n 14 \r\n"
       " 7 \r\n 11 \r\n 9 \r\n 8 \r\n8d8r\r\n"},
      {"bracket text with commas, blanks and quotes; the three signs",
       MakeDoc(u"[1, 2. \"ev\"4S]\u00AB@\u00BB/\u00A9", {}, 10, 16),
       "-1 \r\n 10 \r\n 16 \r\n[1, 2. \"ev\"4S]\xAB@\xBB/\xA9\r\n"},
      {"Turkish letters and a negative beat count", MakeDoc(u"[\u015Fark\u0131\"4S", {}, -3, 0),
       "-1 \r\n-3 \r\n 0 \r\n[\xFE" "ark\xFD\"4S\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeDocument(c.doc), c.bytes);
    const ReadOutcome back = ParseDocument(c.bytes);
    ASSERT_TRUE(back.ok) << back.error;
    // Even an empty score with no key is in the full form, because its first line, "-1 ", is a
    // number.
    EXPECT_FALSE(back.file.ShortForm);
    EXPECT_EQ(back.file.ScoreText, c.doc.ScoreText);
    EXPECT_EQ(back.file.KeySignature, c.doc.KeySignature);
    EXPECT_EQ(back.file.TimeSignature, c.doc.TimeSignature);
  }
}

// The last two fields count for the full form alone; in the short-form rows they just fill the
// place.
struct ReadCase {
  const char* name;
  std::string bytes;
  bool shortForm;
  std::u16string text;
  int16_t last;
  int16_t beats;
};

TEST(ScoreFile, ReadsBothFormsWithLenientLinesAndNumbers) {
  const ReadCase cases[] = {
      {"short form", "4S4D\r\n", true, u"4S4D", -1, 0},
      {"short form without a line end", "4S4D", true, u"4S4D", -1, 0},
      {"short form with a bare LF", "4S4D\n", true, u"4S4D", -1, 0},
      {"an empty first line is a short form of no notes", "\r\n", true, u"", -1, 0},
      {"short form with a CR inside its bracket text", "[a\rb\"4S\r\n", true, u"[a\rb\"4S", -1, 0},
      {"Windows-1254 bytes that happen to be UTF-8 of letters the code page lacks", "[\xC7\xAB\"4S\xAB", true,
       u"[\u00C7\u00AB\"4S\u00AB", -1, 0},
      {"bare LF line ends", "-1\n4\n3\n4S\n", false, u"4S", -1, 4},
      {"last line without a line end", "-1 \r\n 4 \r\n 3 \r\n4S", false, u"4S", -1, 4},
      {"blanks and tabs around numbers", "\t 0\t\r\n8 \r\n  11\r\n +4 \r\n 3\r\n\r\n", false, u"", 0, 4},
      {"fractions rounded, halves away from zero", " 0.4 \r\n 7.5 \r\n 10.6 \r\n 3.5 \r\n 3 \r\n4S\r\n", false,
       u"4S", 0, 4},
      {"the text line is taken whole", "-1\r\n4\r\n3\r\n  [a, \"b\r@ \r\nrest", false, u"  [a, \"b\r@ ", -1, 4},
      {"a text of the greatest length", "-1\r\n4\r\n3\r\n" + std::string(32767, '@'), false,
       std::u16string(32767, u'@'), -1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadOutcome r = ParseDocument(c.bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.file.ShortForm, c.shortForm);
    EXPECT_EQ(r.file.ScoreText, c.text);
    // A short form is one line of text without key or time lines, so there is nothing in the file
    // to compare these with.
    if (!c.shortForm) {
      EXPECT_EQ(r.file.KeySignature.Last, c.last);
      EXPECT_EQ(r.file.TimeSignature.Beats, c.beats);
      // The full-form rows share the beat unit 3, which is why the case has no field for it.
      EXPECT_EQ(r.file.TimeSignature.BeatUnit, 3);
    }
  }
  // The table above compares just Last and the beats, so the rounded entry is checked here: 0.4
  // becomes 0 and announces one entry, 7.5 becomes accidental 8 and 10.6 becomes pitch 11.
  const ReadOutcome rounded = ParseDocument(" 0.4 \r\n 7.5 \r\n 10.6 \r\n 3.5 \r\n 3 \r\n4S\r\n");
  EXPECT_EQ(rounded.file.KeySignature.Accidental[0], 8);
  EXPECT_EQ(rounded.file.KeySignature.Pitch[0], 11);
}

// Broken files: every one is refused with a description.
const std::pair<const char*, std::string> BrokenFiles[] = {
    {"empty file", ""},
    {"a short-form text that is a number", "8\r\n"},
    {"first line above 6", " 7 \r\n"},
    {"first line below -1", "-2 \r\n 4 \r\n 4 \r\n4S\r\n"},
    {"ends inside the key signature", " 0 \r\n 8 \r\n"},
    {"ends before the score text", "-1 \r\n 4 \r\n 4 \r\n"},
    {"a word on a numeric line", " 0 \r\n x \r\n 11 \r\n 4 \r\n 4 \r\n4S\r\n"},
    {"a number with trailing letters", "-1 \r\n 4x \r\n 4 \r\n4S\r\n"},
    {"a lone point", "-1 \r\n . \r\n 4 \r\n4S\r\n"},
    {"a lone sign", "-1 \r\n - \r\n 4 \r\n4S\r\n"},
    {"accidental 0", " 0 \r\n 0 \r\n 11 \r\n 4 \r\n 4 \r\n\r\n"},
    {"accidental 9", " 0 \r\n 9 \r\n 11 \r\n 4 \r\n 4 \r\n\r\n"},
    {"pitch 0", " 0 \r\n 8 \r\n 0 \r\n 4 \r\n 4 \r\n\r\n"},
    {"pitch 24", " 0 \r\n 8 \r\n 24 \r\n 4 \r\n 4 \r\n\r\n"},
    {"beats beyond 16 bits", "-1 \r\n 32768 \r\n 4 \r\n\r\n"},
    {"beat unit beyond 16 bits", "-1 \r\n 4 \r\n-32769 \r\n\r\n"},
    {"a huge number", "-1 \r\n 99999999999999999999999 \r\n 4 \r\n\r\n"},
    {"a text too long", "-1 \r\n 4 \r\n 4 \r\n" + std::string(32768, '@') + "\r\n"},
    {"a byte the code page lacks", "-1 \r\n 4 \r\n 4 \r\n4S\x81" "4L\r\n"},
    {"a short form with a byte the code page lacks", "4S\x9D\r\n"},
};

// Files that the first line's not being a number once made short forms: each
// is refused, and the description says what the file is.
TEST(ScoreFile, ADamagedFileIsNoShortForm) {
  // A good file, from which the byte-order-mark and UTF-16 cases are made, so that the encoding is
  // the one thing wrong with them.
  const std::string full = "-1 \r\n 4 \r\n 4 \r\n4S\r\n";
  std::string utf16 = "\xFF\xFE";
  // Each character is followed by a zero byte, which is UTF-16 with the low byte first. The braces
  // build a string of two characters; a plain literal would end at the zero.
  for (char c : full) utf16 += std::string{c, '\0'};
  // Without its two mark bytes the file begins with "-" and a zero byte, so the reader has to know
  // it by its zeros.
  const std::string utf16Bare = utf16.substr(2);
  // The cases with a NUL pass a length, because a string made from a bare literal stops at the
  // first zero byte. The last field is a part of the message, so the rest of the wording may
  // change freely.
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + full, "BOM"},
      {"UTF-16 with its mark", utf16, "UTF-16"},
      {"UTF-16 without a mark", utf16Bare, "UTF-16"},
      {"CR line ends", "-1 \r 4 \r 4 \r4S\r", "yalnız CR"},
      {"CR CR LF line ends", "-1 \r\r\n 4 \r\r\n 4 \r\r\n4S\r\r\n", "CR CR LF"},
      {"a NUL in the first line", std::string("4S\0" "4L\r\n", 6), "3. baytı NUL"},
      {"a NUL in the score line", std::string("-1 \r\n 4 \r\n 4 \r\n4S\0" "4L\r\n", 22), "4. satırın 3. baytı NUL"},
      {"a number the reader does not take", "1e0\r\n 8 \r\n 11 \r\n 4 \r\n 4 \r\n4S\r\n", "\"1e0\" okunabilir bir sayı değil"},
      {"a short form with more lines", "4S\r\n4D\r\n", "başka satırlar"},
      {"a short form with an empty line after it", "4S\r\n\r\n", "başka satırlar"},
      {"words", "merhaba\r\n", "1. karakteri (\"m\")"},
      {"a bracket never closed", "4S[abc\r\n", "3. karakteri (\"[\")"},
      {"a note without its duration", "4SL", "3. karakteri (\"L\")"},
  };
  // EXPECT and not ASSERT: one wrong message doesn't keep the later cases from running.
  for (const auto& c : cases) {
    const ReadOutcome r = ParseDocument(c.bytes);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
  }
}

// A score that another program wrote in UTF-8 is named so, in either form.
TEST(ScoreFile, AScoreInUtf8IsNamedSo) {
  // These bytes are all defined in Windows-1254 too, so decoding them would succeed and give wrong
  // letters; the reader must see the UTF-8 pattern itself. The literal is split before "ark"
  // because a hex escape would take the "a" as a further digit.
  for (const std::string bytes : {"-1 \r\n 4 \r\n 4 \r\n[\xC5\x9F\xC4\xB1\xC4\x9F\xC3\xBC\xC3\xB6\xC3\xA7\"4S\r\n",
                                  "[\xC5\x9F" "ark\xC4\xB1\"4S\r\n", "4S\xC2\xAB\r\n"}) {
    const ReadOutcome r = ParseDocument(bytes);
    EXPECT_FALSE(r.ok) << bytes;
    EXPECT_NE(r.error.find("UTF-8"), std::string::npos) << r.error;
  }
}

TEST(ScoreFile, RefusesBrokenFilesWithADescription) {
  // Here a refusal with some description is enough; the two checks after the loop look at what the
  // description says.
  for (const auto& [name, bytes] : BrokenFiles) {
    const ReadOutcome r = ParseDocument(bytes);
    EXPECT_FALSE(r.ok) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
  // Lines are counted from 1 and the message names the first one that is absent: the file has two
  // lines, so it is the third.
  EXPECT_NE(ParseDocument(" 0 \r\n 8 \r\n").error.find("3. satır"), std::string::npos);
  EXPECT_NE(ParseDocument("-1 \r\n 4 \r\n 4 \r\n4S\x81\r\n").error.find("0x81"), std::string::npos);
}

// Each test works in a new folder of its own, so the list of names in it shows whatever a write
// left behind, and tests running side by side don't meet.
class ScoreFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's in place, so the string must be writable,
    // and the folder is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "ulvo-file-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Path(const char* name) const { return (folder / name).string(); }
  // A file that can't be opened gives an empty string, so a comparison with expected bytes fails
  // instead of stopping the test.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The stream is a temporary and closes at the end of the statement, so the bytes are in the file
  // before the caller's next step.
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Sorted, because a directory is listed in no fixed order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
};

TEST_F(ScoreFileOnDisk, WriteReplacesTheFileWholeAndReadsBack) {
  const std::string path = Path("lied.ulv");
  Put(path, std::string(5000, 'x'));  // a longer old file leaves nothing behind
  const Document doc = MakeDoc(u"[1.\"4S\u00AB", {{3, 15}}, 3, 4);
  std::string error;
  ASSERT_TRUE(WriteDocumentFile(doc, path, error)) << error;
  EXPECT_EQ(Bytes(path), EncodeDocument(doc));
  // The one name also proves that no helper file stays behind after a successful write.
  EXPECT_EQ(Names(), std::vector<std::string>{"lied.ulv"});
  const ReadOutcome r = ReadDocumentFile(path);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.file.ScoreText, doc.ScoreText);
  EXPECT_EQ(r.file.KeySignature, doc.KeySignature);
}

TEST_F(ScoreFileOnDisk, FailuresAreDescribedAndChangeNothing) {
  std::string error;
  const std::string nowhere = Path("no-such-folder/lied.ulv");
  EXPECT_FALSE(WriteDocumentFile(MakeDoc(u"4S", {}, 4, 4), nowhere, error));
  EXPECT_NE(error.find(nowhere), std::string::npos) << error;
  EXPECT_TRUE(Names().empty());

  // U+4E00 has no byte in Windows-1254, so the text can't be encoded. The folder must stay empty:
  // not even an empty file may be created.
  EXPECT_FALSE(WriteDocumentFile(MakeDoc(u"4S\u4E00", {}, 4, 4), Path("a.ulv"), error));
  EXPECT_TRUE(Names().empty());

  // One path doesn't exist, the other exists but is a folder; both messages must carry the path.
  for (const std::string& bad : {nowhere, folder.string()}) {
    const ReadOutcome r = ReadDocumentFile(bad);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(bad), std::string::npos) << r.error;
  }
}

TEST_F(ScoreFileOnDisk, AWriteThatFailsHalfWayLeavesTheOldFile) {
  const std::string path = Path("lied.ulv");
  const std::string old = EncodeDocument(MakeDoc(u"4S4L", {}, 4, 4));
  Put(path, old);
  // 30000 characters are within the greatest text length of 32767 and take one byte each, so
  // encoding succeeds and the failure comes in the writing, past byte 4096.
  const Document big = MakeDoc(std::u16string(30000, u'@'), {}, 4, 4);
  // The size limit holds for a whole process, so it is set in a child; in the test process it
  // would also hit the tests that follow.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The disk "fills up" after 4096 bytes of the new file.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error; otherwise the signal would
    // end the child before it could report anything.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    // The child can't report through the test framework of its parent, so it answers by exit
    // status: 0 when the write failed and the message names the path.
    const bool written = WriteDocumentFile(big, path, error);
    ::_exit(!written && error.find(path) != std::string::npos ? 0 : 1);
  }
  int status = 0;
  // The parent must wait for the child to end before it looks at the file and the folder.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status has a meaning only if the child ended normally and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with a description";
  // The old score must be there whole, and the next check shows that the part already written
  // isn't left under another name.
  EXPECT_EQ(Bytes(path), old);
  EXPECT_EQ(Names(), std::vector<std::string>{"lied.ulv"});
}

TEST_F(ScoreFileOnDisk, WriteDocumentClearsModifiedOrShowsTheError) {
  testing::RecordingPlatform platform;
  Document doc = MakeDoc(u"4S", {}, 4, 4);
  doc.Modified = true;
  doc.DocumentPath = Path("missing/lied.ulv");
  EXPECT_FALSE(WriteDocument(doc, platform));
  // A failed save must leave the mark set, or the user's changes would pass for saved.
  EXPECT_TRUE(doc.Modified);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("missing/lied.ulv"), std::string::npos);

  doc.DocumentPath = Path("lied.ulv");
  EXPECT_TRUE(WriteDocument(doc, platform));
  EXPECT_FALSE(doc.Modified);
  // Still the one message of the failed save: a successful one shows nothing.
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(Bytes(doc.DocumentPath), "-1 \r\n 4 \r\n 4 \r\n4S\r\n");
}

TEST(Codepage, MapsTheSignsAndTurkishLettersAndRefusesTheRest) {
  const std::pair<char16_t, unsigned char> pairs[] = {
      {u'A', 0x41},      {u'@', 0x40},      {u'\u00AB', 0xAB}, {u'\u00BB', 0xBB}, {u'\u00A9', 0xA9},
      {u'\u015F', 0xFE}, {u'\u015E', 0xDE}, {u'\u011F', 0xF0}, {u'\u0131', 0xFD}, {u'\u0130', 0xDD},
      {u'\u00E7', 0xE7}, {u'\u20AC', 0x80},
  };
  for (const auto& [ch, byte] : pairs) {
    EXPECT_TRUE(FitsWindows1254(ch)) << int(ch);
    EXPECT_EQ(EncodeWindows1254(std::u16string(1, ch)), std::string(1, static_cast<char>(byte))) << int(ch);
    EXPECT_EQ(DecodeWindows1254(std::string(1, static_cast<char>(byte))), std::u16string(1, ch)) << int(byte);
  }
  // The undefined byte follows good text, and the result is still no text at all, not the part
  // before it.
  for (unsigned char undefined : {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E})
    EXPECT_EQ(DecodeWindows1254(std::string("4S") + static_cast<char>(undefined)), std::nullopt) << int(undefined);
  // A letter, an ideograph, half a surrogate pair and the replacement character. The surrogate is
  // given as a number because a character literal can't name one.
  for (char16_t outside : {u'\u0100', u'\u4E00', char16_t{0xD800}, u'\uFFFD'}) {
    EXPECT_FALSE(FitsWindows1254(outside)) << int(outside);
    EXPECT_EQ(EncodeWindows1254(std::u16string(u"4S") + outside), std::nullopt);
  }
  // Every defined byte comes back from its character.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    // Undefined bytes give no value and are passed over; for the rest, decoding and encoding must
    // undo each other.
    if (const auto ch = DecodeWindows1254(byte)) {
      EXPECT_EQ(EncodeWindows1254(*ch), byte) << b;
    }
  }
}

}  // namespace
}  // namespace ulvo
