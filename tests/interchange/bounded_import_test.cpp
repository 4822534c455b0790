// Hostile imports: a file that cannot fit a score text is refused with its
// reason before it costs memory or time; huge octaves, alters, tempo dots
// and divisions are computed without overflow; Turkish encodings are read;
// reports and messages stay short however much they hold.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "InterchangeFixtures.h"
#include "commands/OpenScore.h"
#include "interchange/ImportReport.h"
#include "interchange/Mu2Reader.h"
#include "interchange/MxlArchive.h"
#include "interchange/Spelling.h"
#include "interchange/ZipLibrary.h"
#include "render/RecordingPage.h"
#include "score/Utf.h"

namespace ulvo::interchange {
namespace {

using namespace testing;

// The column titles of a .mu2 file, separated by tabs; a test adds its rows after them. Those rows
// fill just the first four columns (Kod, Nota53, Pay, Payda) and leave the rest off, so
// "9\tLa4\t400000\t1" is a note of 400000/1.
const std::string Mu2Header = "Kod\tNota53\tPay\tPayda\tLegato%\tBas\tCek\tSoz-1\tSoz-2\tOffset\n";

// A MusicXML score of one part whose measures hold `measures`.
std::string Xml(const std::string& measures, const std::string& encoding = "UTF-8") {
  // The encoding is written into the declaration only and nothing is converted: a caller that
  // names another encoding must put in bytes of that encoding itself. The measures go in
  // unescaped, and both P1 ids must agree for the part to match its entry in the list.
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<score-partwise version=\"4.0\">" +
         "<part-list><score-part id=\"P1\"/></part-list><part id=\"P1\">" + measures + "</part></score-partwise>";
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

// A zip archive of the members, as another program might write an .mxl.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string error;
  const std::unique_ptr<ZipLibrary> lib = ZipLibrary::Open(error);
  EXPECT_TRUE(lib) << error;
  const ZipLibrary& z = *lib;
  // A source in memory with no data yet; libzip writes the finished archive into it, so no file on
  // disk is needed.
  zip_source_t* buffer = z.zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_t* archive = z.zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  // Closing the archive gives up its hold on the source. This extra reference keeps the buffer
  // alive so that it can be read back below.
  z.zip_source_keep(buffer);
  // With 0 as the last argument libzip neither copies nor frees the bytes. It reads them when the
  // archive is closed, so the members must live until then, which the caller's reference ensures.
  for (const auto& [name, bytes] : members)
    z.zip_file_add(archive, name.c_str(), z.zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
  // Only here is the archive really written into the buffer; reading it any earlier would find
  // nothing.
  z.zip_close(archive);
  std::string out;
  z.zip_source_open(buffer);
  char chunk[8192];
  // Signed, because a failed read returns -1: the loop ends on that as well as on the 0 at the end
  // of the data.
  zip_int64_t n;
  while ((n = z.zip_source_read(buffer, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
  z.zip_source_close(buffer);
  // Gives back the reference taken by zip_source_keep.
  z.zip_source_free(buffer);
  return out;
}

TEST(BoundedImport, WhatCannotFitATextIsRefusedAtOnceWithItsReason) {
  // Without a type the length can come from the duration alone: at one division to the quarter
  // this is 2,000,000,000 quarters, or 500,000,000 whole notes.
  const std::string untyped = "<note><rest/><duration>2000000000</duration></note>";
  const std::string triplet =
      "<note><pitch><step>C</step><octave>4</octave></pitch><duration>999999999</duration>"
      "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>";
  // These measures hold no notes, so it is their number alone that is too much: 40000 is more than
  // the 32,767 characters a text may have.
  const std::string empties = Repeat("<measure/>", 40000);
  std::string packed;
  std::string error;
  ASSERT_TRUE(PackMxl(Xml(empties), packed, error)) << error;
  // `says` is a fragment of the expected message, not the whole of it. Where it names a measure,
  // it is by the number attribute as written, hence "x. ölçüde" for number="x".
  const struct {
    const char* name;
    std::string bytes;
    ScoreFormat format;
    const char* says;
  } cases[] = {
      {"a .mu2 note of 2147483647 whole notes", Mu2Header + "9\tLa4\t2147483647\t1\n", ScoreFormat::EventFile,
       "süreleri 16.383 birliği aşıyor (1. ölçüde)"},
      {"a .mu2 note of 400000 whole notes", Mu2Header + "51\t\t4\t4\n9\tLa4\t400000\t1\n", ScoreFormat::EventFile,
       "süreleri"},
      {"more .mu2 notes than a text holds", Mu2Header + Repeat("9\tLa4\t1\t64\n", 40000), ScoreFormat::EventFile,
       "32.767 karakteri aşıyor"},
      {"an untyped rest of 2·10⁹", Xml("<measure number=\"1\"><attributes><divisions>1</divisions></attributes>" +
                                       untyped + "</measure>"),
       ScoreFormat::MusicXml, "süreleri"},
      {"untyped triplets near 10⁹", Xml("<measure number=\"1\">" + Repeat(triplet, 3) + "</measure>"),
       ScoreFormat::MusicXml, "süreleri"},
      {"40000 empty measures", Xml(empties), ScoreFormat::MusicXml, "çok ölçü"},
      {"40000 empty measures in an .mxl", packed, ScoreFormat::CompressedMusicXml, "çok ölçü"},
      {"more notes than a text holds",
       Xml(Repeat("<measure number=\"x\"><note><rest/><duration>1</duration><type>quarter</type></note></measure>",
                  20000)),
       ScoreFormat::MusicXml, "aşıyor (x. ölçüde)"},
  };
  for (const auto& c : cases) {
    // ReadScore is called directly, since the Import helper would itself fail the test on a
    // refusal.
    const ScoreReading read = ReadScore(c.bytes, c.format);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_NE(read.error.find(c.says), std::string::npos) << c.name << ": " << read.error;
  }
}

TEST(BoundedImport, HugeNumbersAreComputedWithoutOverflow) {
  // Octaves fold to the staff's nearest place of the same note name.
  for (const auto& [noteName, octave, placedOctave] :
       {std::tuple{0, INT_MAX, 6}, {0, 300000000, 6}, {6, INT_MAX, 5}, {0, INT_MIN, 4}, {3, -300000000, 3}}) {
    // Both calls get the same note name, so equal letters mean that folding changed the octave
    // alone. The limit depends on the name: from above, name 0 comes down to octave 6 but name 6
    // only to octave 5.
    const Placed placed = PlaceOnStaff(noteName, octave);
    EXPECT_TRUE(placed.folded) << octave;
    EXPECT_EQ(placed.letter, PlaceOnStaff(noteName, placedOctave).letter) << noteName << " " << octave;
  }
  Mu2Pitch pitch;
  // The octave is far beyond the 2147483647 an int can hold. The parse must still succeed and give
  // a large octave; which one is left open.
  ASSERT_TRUE(ParseMu2Pitch("La99999999999", pitch));
  EXPECT_EQ(pitch.noteName, 5);
  EXPECT_GT(pitch.octave, 9);
  // Lengths of the finest divisions add up exactly while their sum fits,
  // and within a hair where it cannot.
  const int64_t d = 4LL * INT_MAX;
  // Twice (INT_MAX-1)/d halves to the fraction on the right. Multiplying the two denominators
  // first would give about 7.4e19, past the 9.2e18 of a 64-bit integer.
  EXPECT_EQ(Fraction(INT_MAX - 1, d) + Fraction(INT_MAX - 1, d), Fraction(INT_MAX - 1, 2LL * INT_MAX));
  EXPECT_TRUE(Fraction(1, d) < Fraction(1, d - 4));
  // The denominators share only the factor 4, so their least common multiple is about 1.8e19 and
  // the exact sum cannot be held. The true value is close to 2/d, so the check asks only for more
  // than 1/(d-4) and less than about 4/d.
  const Fraction sum = Fraction(1, d) + Fraction(1, d - 4);
  EXPECT_TRUE(Fraction(1, d - 4) < sum && sum < Fraction(1, (d - 4) / 4));

  const std::string huge =
      "<measure number=\"1\"><attributes><divisions>2147483647</divisions></attributes>" +
      Repeat("<note><pitch><step>C</step><octave>2147483647</octave><alter>1" + std::string(300, '0') + "</alter></pitch>"
             "<duration>1431655765</duration><type>eighth</type><time-modification><actual-notes>3</actual-notes>"
             "<normal-notes>2</normal-notes></time-modification></note>",
             3) +
      "<direction><direction-type><metronome><beat-unit>quarter</beat-unit>" + Repeat("<beat-unit-dot/>", 40) +
      "<per-minute>60</per-minute></metronome></direction-type></direction></measure>";
  const ScoreReading read = Import(Xml(huge), ScoreFormat::MusicXml);
  // Each dot adds half of what the one before added, so a quarter with 40 dots is a hair short of
  // two quarters. Sixty such beats a minute make 120 quarters.
  EXPECT_EQ(read.file.Extension.Tempo, 120);
  // Lengths just short of a triplet's third each close their own group.
  EXPECT_EQ(U16ToUtf8(read.file.ScoreText), "(8u3(8u3(8u3");

  // Alters of octaves move the octave; under a key's accidental the note
  // still gets a glyph the text can hold (once it got none: a NUL).
  const std::string key =
      "<attributes><key><key-step>B</key-step><key-alter>-0.5</key-alter><key-accidental>quarter-flat</key-accidental>"
      "</key></attributes>";
  // In semitones: five octaves up and about 1/53 of an octave, five octaves down, one octave up,
  // and a value no integer type can hold.
  for (const char* alter : {"60.2264", "-60", "12", "1e300"}) {
    const ScoreReading altered = Import(
        Xml("<measure number=\"1\">" + key + "<note><pitch><step>B</step><alter>" + alter +
            "</alter><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note></measure>"),
        ScoreFormat::MusicXml);
    // Import only records a failure and goes on; this stops before the text of an unread file is
    // examined.
    ASSERT_TRUE(altered.ok) << alter;
    for (const char16_t c : altered.file.ScoreText) EXPECT_GE(c, u' ') << alter;
    // The imported score must also survive being written as a document and parsed again.
    EXPECT_TRUE(ParseDocument(EncodeDocument(DocumentOf(altered.file))).ok) << alter;
  }
}

// The title literal is split after \xDE because the "a" that follows is itself a hex digit and
// would be taken into the escape.
TEST(BoundedImport, TurkishEncodingsAreRead) {
  // "Şarkı" in ISO-8859-9 and Windows-1254 (the same bytes here).
  const std::string title = "<work><work-title>\xDE" "ark\xFD</work-title></work>";
  const std::string measure = "<measure number=\"1\"><note><rest/><duration>1</duration><type>quarter</type></note></measure>";
  for (const char* encoding : {"ISO-8859-9", "windows-1254", "Windows-1254", "iso-8859-9"}) {
    std::string bytes = Xml(measure, encoding);
    // The raw title bytes go in after the XML is built, so the declared encoding is the only clue
    // to reading them.
    bytes.insert(bytes.find("<part-list>"), title);
    const ScoreReading read = Import(bytes, ScoreFormat::MusicXml);
    EXPECT_EQ(U16ToUtf8(read.file.Extension.Title), "Şarkı") << encoding;
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty report.
    EXPECT_TRUE(read.report.empty()) << encoding << ": " << read.report.front();
  }
  std::string other = Xml(measure, "Shift_JIS");
  other.insert(other.find("<part-list>"), title);
  const ScoreReading refused = ReadScore(other, ScoreFormat::MusicXml);
  EXPECT_FALSE(refused.ok);
  // The message quotes the encoding in lower case, though the file declares "Shift_JIS".
  EXPECT_NE(refused.error.find("\"shift_jis\" kodlamasıyla"), std::string::npos) << refused.error;
}

// With neither a type nor a duration above zero the first note has no length to write. It is left
// out and its measure named in the report, while the quarter after it is kept.
TEST(BoundedImport, AnUntypedNoteOfNoDurationIsReported) {
  const ScoreReading read = Import(
      Xml("<measure number=\"7\"><note><pitch><step>C</step><octave>5</octave></pitch><duration>0</duration></note>"
          "<note><pitch><step>C</step><octave>5</octave></pitch><duration>1</duration><type>quarter</type></note>"
          "</measure>"),
      ScoreFormat::MusicXml);
  EXPECT_EQ(U16ToUtf8(read.file.ScoreText), "4d");
  EXPECT_EQ(read.report, std::vector<std::string>{"Süresi olmayan notalar ve esler alınmadı: ölçü 7."});
}

TEST(BoundedImport, ReportsAndMessagesStayShort) {
  ImportReport report;
  for (int m = 1; m <= 25000; ++m) {
    // Each measure is added twice but must count once: 25,000 different measures less the ten
    // listed leave 24.990, where counting every call would leave 49.990.
    report.Add("Akorlar en üst notalarına indirildi", std::to_string(m));
    report.Add("Akorlar en üst notalarına indirildi", std::to_string(m));
  }
  EXPECT_EQ(report.Lines(), std::vector<std::string>{"Akorlar en üst notalarına indirildi: ölçü 1, 2, 3, 4, 5, 6, 7, "
                                                     "8, 9, 10 ve 24.990 ölçü daha."});

  // A measure number of a megabyte is shortened wherever it is kept.
  const std::string number(1 << 20, '9');
  const ScoreReading long_ = Import(Xml("<measure number=\"" + number + "\">" +
                                        Repeat("<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
                                               "<type>quarter</type><chord/></note>", 2) + "</measure>"),
                                    ScoreFormat::MusicXml);
  ASSERT_EQ(long_.report.size(), 1u);
  EXPECT_LT(long_.report[0].size(), 80u) << long_.report[0];

  // A rootfile name of a megabyte: the message keeps its start and end.
  const std::string name = "a" + std::string(1 << 20, 'x') + "z.musicxml";
  // The archive holds nothing but the container, so the rootfile it names cannot be found and the
  // error has to quote that very long name.
  const ScoreReading missing = ReadScore(
      Zip({{"META-INF/container.xml", "<container><rootfiles><rootfile full-path=\"" + name +
                                          "\"/></rootfiles></container>"}}),
      ScoreFormat::CompressedMusicXml);
  EXPECT_FALSE(missing.ok);
  // A limit in bytes, not characters: the "…" alone takes three in UTF-8.
  EXPECT_LT(missing.error.size(), 200u);
  EXPECT_NE(missing.error.find("\"axxx"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("…"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("xxz.musicxml\""), std::string::npos) << missing.error;

  // The editor's box lists the first kinds of loss and counts the rest.
  std::string marks;
  // Thirty different element names, so that each is a loss of its own kind and gets its own line.
  for (int k = 0; k < 30; ++k) marks += "<mark" + std::to_string(k) + "/>";
  // The process id in the name keeps test runs going on at the same time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("ulvo-report-" + std::to_string(::getpid()) + ".musicxml");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened below.
  std::ofstream(path, std::ios::binary) << Xml("<measure number=\"1\"><note><pitch><step>C</step><octave>4</octave>"
                                               "</pitch><duration>1</duration><type>quarter</type><notations>" +
                                               marks + "</notations></note></measure>");
  RecordingPage page;
  ASSERT_TRUE(OpenScoreAt(page.layout, path.string(), "x"));
  ASSERT_EQ(page.platform.messages.size(), 1u);
  const std::string& message = page.platform.messages[0];
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 21) << message;
  EXPECT_NE(message.find("\n… ve 10 satır daha."), std::string::npos) << message;
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace ulvo::interchange
