// Imports of a MusicXML score and of an event file that use every
// accidental, a key, a tie, a triplet, a grace note and lyrics: the text,
// the Koma entries and the pitches they sound (from the MIDI export), and
// the report of what a score's text cannot hold.
#include <gtest/gtest.h>

#include "InterchangeFixtures.h"
#include "interchange/ImportReport.h"
#include "interchange/Spelling.h"
#include "score/Utf.h"

namespace ulvo::interchange {
namespace {

using namespace testing;

struct Expected {
  const char* file;
  ScoreFormat format;
  std::u16string text;
  KeySignature key;
  std::u16string koma;
  std::u16string lyrics;
  std::vector<int> komas;  // every sounded note, above C4
  std::vector<std::string> report;
};

TEST(Import, EveryAccidentalWithItsExactKomas) {
  const std::vector<Expected> cases = {
      {"every-accidental.musicxml", ScoreFormat::MusicXml, u"4T$4d*4r#4m/+4L=4L-4Mb4S/B4T0F(4S4S)(8L8T8d3!",
       Key({{u'-', u'T'}, {u'#', u'f'}}), u"-M:-2", u"Al-dan-ma dün-ya_ nın",
       {48, 61, 67, 75, 41, 40, 16, 27, 44, 26, 31, 40, 44, 53}, {}},
      {"every-accidental.mu2", ScoreFormat::EventFile, u"4L4T$4d*4r/4f+4L-4Mb4S/B4T0F(2S8S)8?/(8L8T8d3+4Lb4r=4L!",
       Key({{u'-', u'T'}, {u'#', u'f'}}), u"-M:-2 bR:-3", u"Al-dan-ma dün-ya",
       {40, 48, 61, 67, 79, 41, 16, 27, 44, 26, 31, 40, 48, 53, 41, 59, 40},
       {"Ulvo'da işareti olmayan süslemeler alınmadı (kod 12): ölçü 4."}},
  };
  for (const Expected& c : cases) {
    const ScoreReading read = Import(Fixture(c.file), c.format);
    EXPECT_TRUE(read.imported);
    EXPECT_EQ(U16ToUtf8(read.file.ScoreText), U16ToUtf8(c.text)) << c.file;
    EXPECT_EQ(read.file.KeySignature, c.key) << c.file;
    EXPECT_EQ(U16ToUtf8(read.file.Extension.Koma), U16ToUtf8(c.koma)) << c.file;
    EXPECT_EQ(U16ToUtf8(read.file.Extension.Lyrics), U16ToUtf8(c.lyrics)) << c.file;
    EXPECT_EQ(SoundedKomas(DocumentOf(read.file)), c.komas) << c.file;
    EXPECT_EQ(read.report, c.report) << c.file;
    EXPECT_TRUE(read.file.Extension.PageLimit) << c.file;
  }
}

TEST(Import, TheTitleBlockAndTheTempoComeIn) {
  const ExtensionBlock xml = Import(Fixture("every-accidental.musicxml"), ScoreFormat::MusicXml).file.Extension;
  EXPECT_EQ(U16ToUtf8(xml.Title + u"|" + xml.Composer), "Deneme|Ulvo");
  EXPECT_EQ(xml.Tempo, 72);
  const ExtensionBlock mu2 = Import(Fixture("every-accidental.mu2"), ScoreFormat::EventFile).file.Extension;
  EXPECT_EQ(U16ToUtf8(mu2.Makam + u"|" + mu2.Usul + u"|" + mu2.Form + u"|" + mu2.Composer),
            "Uşşak|Sofyan|Şarkı|Hacı Arif Bey");
  EXPECT_EQ(mu2.Tempo, 80);
}

TEST(Import, WhatTheTextCannotHoldIsReportedWithItsMeasures) {
  const ScoreReading read = Import(Fixture("losses.musicxml"), ScoreFormat::MusicXml);
  EXPECT_EQ(U16ToUtf8(read.file.ScoreText), "4m4Y/[§3/4\"]4r4m4f/4s");  // the change of time as a mark
  EXPECT_EQ(read.file.TimeSignature, (TimeSignature{2, 4}));
  EXPECT_EQ(U16ToUtf8(read.file.Extension.Title), "Saba (Peşrev) ?");
  EXPECT_EQ(U16ToUtf8(read.file.Extension.Lyrics2 + u"|" + read.file.Extension.Lyrics6), "***ba|***f");  // verse 7 is not
  EXPECT_EQ(read.report, (std::vector<std::string>{
                             "Yalnız ilk parti alındı; \"P2\" alınmadı.",
                             "Akorlar en üst notalarına indirildi: ölçü 1.",
                             "Yalnız ilk ses alındı; öteki seslerin notaları alınmadı: ölçü 1.",
                             "Parça ortasındaki donanım değişikliği alınmadı: ölçü 2.",
                             "Üçleme dışındaki çoklemeler düz süreleriyle yazıldı: ölçü 2.",
                             "Yalnız ilk altı kıta alındı; öteki kıtaların heceleri alınmadı: ölçü 2.",
                             "Ulvo'da işareti olmayan süslemeler alınmadı (trill-mark): ölçü 2.",
                             "Ulvo'nun yazamadığı ölçü sayısı (120/8) alınmadı: ölçü 3.",
                             "Windows-1254'ün tutamadığı karakterler \"?\" oldu: ölçü 2.",
                             "Portenin dışındaki notalar oktav kaydırılarak yazıldı: ölçü 1.",
                         }));
}

// Verse numbers 1 … 6 keep their lines; other numbers, then names, take
// the lines left free.
TEST(Import, VerseNumbersGoToTheirLinesAndOthersToTheFreeOnes) {
  const std::string xml =
      "<?xml version=\"1.0\"?><score-partwise><part id=\"P1\"><measure number=\"1\">"
      "<note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type>"
      "<lyric number=\"nakarat\"><text>z</text></lyric><lyric number=\"2\"><text>y</text></lyric>"
      "<lyric number=\"10\"><text>x</text></lyric></note></measure></part></score-partwise>";
  const ScoreReading read = Import(xml, ScoreFormat::MusicXml);
  ASSERT_TRUE(read.imported);
  const ExtensionBlock& b = read.file.Extension;
  EXPECT_EQ(U16ToUtf8(b.Lyrics + u"|" + b.Lyrics2 + u"|" + b.Lyrics3 + u"|" + b.Lyrics4), "x|y|z|");
  EXPECT_TRUE(read.report.empty());
}

// The corpus's MusicXML: a quarter flat and sharp written with an alter of
// half a semitone are the glyphs' own komas; the words that name the piece
// go to the block; a lyric named for a section is a section mark, a "."
// no syllable; a later "Usul:" is the name on the change of time.
TEST(Import, TheCorpusMusicXmlShapes) {
  auto note = [](const char* step, const char* alter, const char* accidental, const char* lyric) {
    return std::string("<note><pitch><step>") + step + "</step>" + alter + "<octave>4</octave></pitch>" +
           "<duration>1</duration><type>quarter</type>" + accidental + lyric + "</note>";
  };
  const std::string xml =
      "<?xml version=\"1.0\"?><score-partwise><identification><creator type=\"composer\">?</creator>"
      "<creator type=\"poet\">Nedîm</creator></identification><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1"
      "</divisions><time><beats>2</beats><beat-type>4</beat-type></time></attributes>"
      "<direction><direction-type><words>Makam: Hicaz, Form: Şarkı, Usul: Nîmsofyan </words></direction-type>"
      "<sound tempo=\"60\"/></direction>" +
      note("B", "<alter>-0.5</alter>", "<accidental>quarter-flat</accidental>",
           "<lyric name=\"SAZ\"><text>SAZ</text></lyric>") +
      note("C", "<alter>+0.5</alter>", "<accidental>quarter-sharp</accidental>", "<lyric><text>.</text></lyric>") +
      "</measure><measure number=\"2\"><attributes><time><beats>3</beats><beat-type>4</beat-type></time>"
      "</attributes><direction><direction-type><words>Usul: Semâî</words></direction-type>"
      "<sound tempo=\"90\"/></direction>" +
      note("A", "", "", "<lyric name=\"TESLİM\"><text>Al</text></lyric>") + note("A", "", "", "") +
      note("A", "", "", "") + "</measure></part></score-partwise>";
  const ScoreReading read = Import(xml, ScoreFormat::MusicXml);
  EXPECT_EQ(U16ToUtf8(read.file.ScoreText), "[§Saz\"]-4T+4D/[§3/4 Semâî =90\"][§Teslim\"]4L4L4L");
  const ExtensionBlock& b = read.file.Extension;
  EXPECT_EQ(U16ToUtf8(b.Makam + u"|" + b.Form + u"|" + b.Usul + u"|" + b.Koma + u"|" + b.Lyrics),
            "Hicaz|Şarkı|Nîmsofyan||**Al");
  // The poet is the lyricist; a "?" names nobody.
  EXPECT_EQ(U16ToUtf8(b.Composer + u"|" + b.Lyricist), "|Nedîm");
  EXPECT_EQ(SoundedKomas(DocumentOf(read.file)), (std::vector<int>{48, 1, 40, 40, 40}));
}

// The corpus's MusicXML keys give whole komas (hüzzam: -2 on a quarter
// flat, +3 on a sharp, -3 on a slash flat), while its notes' alters name
// the glyph alone (-0.5, +1, none): the notes sound the key's komas, through
// the piece's Koma entries. A key-alter of a semitone on a sharp or flat
// stays a semitone.
TEST(Import, KeyAltersInKomasTuneTheirGlyphs) {
  auto keyEntry = [](const char* step, const char* alter, const char* accidental) {
    return std::string("<key-step>") + step + "</key-step><key-alter>" + alter + "</key-alter><key-accidental>" +
           accidental + "</key-accidental>";
  };
  auto note = [](const char* step, const char* alter, const char* accidental) {
    return std::string("<note><pitch><step>") + step + "</step>" + alter + "<octave>4</octave></pitch>" +
           "<duration>1</duration><type>quarter</type>" + accidental + "</note>";
  };
  const std::string xml =
      "<?xml version=\"1.0\"?><score-partwise><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1"
      "</divisions><key>" +
      keyEntry("B", "-2", "quarter-flat") + keyEntry("F", "+3", "sharp") + keyEntry("E", "-3", "slash-flat") +
      keyEntry("A", "-1", "flat") + "</key><time><beats>4</beats><beat-type>4</beat-type></time></attributes>" +
      note("B", "<alter>-0.5</alter>", "<accidental>quarter-flat</accidental>") +
      note("F", "<alter>+1</alter>", "<accidental>sharp</accidental>") +
      note("E", "", "<accidental>slash-flat</accidental>") + note("A", "<alter>-1</alter>", "") +
      "</measure></part></score-partwise>";
  const ScoreReading read = Import(xml, ScoreFormat::MusicXml);
  EXPECT_EQ(U16ToUtf8(read.file.Extension.Koma), "-T:-2 #F:+3 bM:-3");
  EXPECT_TRUE(read.report.empty());
  EXPECT_EQ(SoundedKomas(DocumentOf(read.file)), (std::vector<int>{47, 25, 15, 35}));
}

// Measures numbered "9-0", "10-0" by the program that wrote the file are
// reported as a musician counts them; labels of another shape stay.
// A note reads the same whatever order its children come in: every dot,
// tie, notations and lyric counted wherever it stands, a cue, a second
// staff, an unpitched head or a chord seen at the note's end.
TEST(Import, ANotesChildrenCountInAnyOrder) {
  const auto score = [](const std::string& notes) {
    return "<?xml version=\"1.0\"?><score-partwise><part id=\"P1\"><measure number=\"1\"><attributes><divisions>2"
           "</divisions><time><beats>4</beats><beat-type>4</beat-type></time></attributes>" +
           notes + "</measure></part></score-partwise>";
  };
  const std::string a4 = "<pitch><step>A</step><octave>4</octave></pitch>";
  const std::string b4 = "<pitch><octave>4</octave><step>B</step></pitch>";
  struct Case {
    const char* what;
    std::string notes;
    std::string text;
    std::string lyrics;
    std::vector<std::string> report;
  };
  const std::vector<Case> cases = {
      {"in the usual order",
       "<note>" + a4 + "<duration>3</duration><tie type=\"start\"/><voice>1</voice><type>quarter</type><dot/>"
       "<notations><tied type=\"start\"/></notations><lyric><syllabic>begin</syllabic><text>gü</text></lyric></note>"
       "<note>" + a4 + "<duration>1</duration><tie type=\"stop\"/><voice>1</voice><type>eighth</type>"
       "<notations><tied type=\"stop\"/></notations></note>"
       "<note>" + b4 + "<duration>2</duration><voice>1</voice><type>quarter</type><notations><slur type=\"start\"/>"
       "</notations><lyric number=\"1\"><syllabic>end</syllabic><text>lüm</text></lyric><lyric number=\"2\">"
       "<text>su</text></lyric></note>"
       "<note>" + a4 + "<duration>1</duration><voice>1</voice><type>eighth</type><notations><slur type=\"stop\"/>"
       "</notations></note><note><rest/><duration>1</duration><voice>1</voice><type>eighth</type></note>",
       "(4L.8L)(4T8L)8?", "gü-lüm|*su", {}},
      {"shuffled, the ties and notations split",
       "<note><lyric><text>gü</text><syllabic>begin</syllabic></lyric><notations><tied type=\"start\"/></notations>"
       "<dot/><type>quarter</type><voice>1</voice><tie type=\"start\"/><duration>3</duration>" + a4 + "</note>"
       "<note><notations/><type>eighth</type><voice>1</voice>"
       "<notations><tied type=\"stop\"/></notations><tie type=\"stop\"/><duration>1</duration>" + a4 + "</note>"
       "<note><lyric number=\"2\"><text>su</text></lyric><notations><slur type=\"start\"/></notations>"
       "<lyric number=\"1\"><text>lüm</text><syllabic>end</syllabic></lyric><type>quarter</type><voice>1</voice>"
       "<duration>2</duration>" + b4 + "</note><note><notations/><notations><slur type=\"stop\"/></notations>"
       "<type>eighth</type><duration>1</duration>" + a4 + "<voice>1</voice></note><note><type>eighth</type><voice>1</voice><duration>1</duration><rest/></note>",
       "(4L.8L)(4T8L)8?", "gü-lüm|*su", {}},
      {"a cue, a second staff, an unpitched head, a triplet and a chord, each told last",
       "<note>" + a4 + "<duration>2</duration><type>quarter</type><cue/></note>"
       "<note>" + a4 + "<duration>2</duration><type>quarter</type><staff>2</staff></note>"
       "<note><duration>2</duration><type>quarter</type><unpitched><display-step>E</display-step>"
       "<display-octave>4</display-octave></unpitched></note>"
       "<note><pitch><step>C</step><octave>5</octave></pitch><duration>2</duration><type>quarter</type>"
       "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>"
       "<note><pitch><step>E</step><octave>5</octave></pitch><duration>2</duration><type>quarter</type><chord/></note>",
       "4?(4m3", "|",
       {"Yalnız ilk porte alındı; öteki portelerdekiler alınmadı: ölçü 1.",
        "Perdesiz (vurmalı) notalar es olarak alındı: ölçü 1.", "Akorlar en üst notalarına indirildi: ölçü 1."}},
  };
  for (const Case& c : cases) {
    const ScoreReading read = Import(score(c.notes), ScoreFormat::MusicXml);
    const ExtensionBlock& b = read.file.Extension;
    EXPECT_EQ(U16ToUtf8(read.file.ScoreText), c.text) << c.what;
    EXPECT_EQ(U16ToUtf8(b.Lyrics + u"|" + b.Lyrics2), c.lyrics) << c.what;
    EXPECT_EQ(read.report, c.report) << c.what;
  }
}

// A source that beams its notes: where it parts two eighths that the bar's
// beats would join, the text breaks the beam; where a beat parts them
// anyway, or the source joins what the beats part, nothing is written. A
// source without beams leaves the grouping to the beats.
TEST(Import, TheSourcesBeamsBreakWhereTheBeatsWouldJoin) {
  auto eighths = [](std::initializer_list<const char*> beams) {
    std::string notes;
    for (const char* beam : beams)
      notes += std::string("<note><pitch><step>B</step><octave>4</octave></pitch><duration>1</duration>"
                           "<type>eighth</type>") +
               (*beam != 0 ? std::string("<beam number=\"1\">") + beam + "</beam>" : "") + "</note>";
    return notes;
  };
  auto piece = [](int beats, int beatType, const std::string& notes) {
    return "<?xml version=\"1.0\"?><score-partwise><part-list><score-part id=\"P1\"><part-name/></score-part>"
           "</part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>2</divisions><time><beats>" +
           std::to_string(beats) + "</beats><beat-type>" + std::to_string(beatType) +
           "</beat-type></time></attributes>" + notes + "</measure></part></score-partwise>";
  };
  const struct {
    const char* name;
    std::string xml;
    const char* text;
  } cases[] = {
      {"4/4: a pair on its beat, two lone eighths, four across a beat",
       piece(4, 4, eighths({"begin", "end", "", "", "begin", "continue", "continue", "end"})), "8T8T8T'8T8T8T8T8T"},
      {"6/8 beamed in twos against its 3+3", piece(6, 8, eighths({"begin", "end", "begin", "end", "begin", "end"})),
       "8T8T'8T8T'8T8T"},
      {"6/8 beamed as its beats", piece(6, 8, eighths({"begin", "continue", "end", "begin", "continue", "end"})),
       "8T8T8T8T8T8T"},
      {"no beams in the source", piece(6, 8, eighths({"", "", "", "", "", ""})), "8T8T8T8T8T8T"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScoreReading read = Import(c.xml, ScoreFormat::MusicXml);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(U16ToUtf8(read.file.ScoreText), c.text);
  }
}

TEST(Import, TheReportSaysPlainMeasureNumbers) {
  ImportReport report;
  for (const char* label : {"9-0", "10-0", "9", "X1", "12a", "3-b"}) report.Add("Akorlar", label);
  EXPECT_EQ(report.Lines(), std::vector<std::string>{"Akorlar: ölçü 9, 10, X1, 12a, 3-b."});
}

// The corpus's koma suffixes as glyphs: the nearest within two komas, a
// Koma value where it differs, else the neighbouring letter.
TEST(Import, KomaSuffixesAsGlyphs) {
  struct Suffix {
    int komas;
    char16_t glyph;
    int noteName;  // of B4
    int value;
  };
  const std::vector<Suffix> table = {
      {-1, u'-', 6, -1}, {-2, u'-', 6, -2}, {-3, u'b', 6, -3}, {-4, u'b', 6, -4}, {-5, u'B', 6, -5},
      {-6, u'B', 6, -6}, {-7, u'B', 6, -7}, {-8, u'+', 5, 1},  {-9, u'=', 5, 0},  {1, u'+', 6, 1},
      {2, u'+', 6, 2},   {3, u'#', 6, 3},   {4, u'#', 6, 4},   {5, u'*', 6, 5},   {6, u'*', 6, 6},
      {7, u'$', 6, 7},   {8, u'$', 6, 8},   {9, u'$', 6, 9},
  };
  for (const Suffix& s : table) {
    const Spelling spelled = Spell(6, 4, s.komas);
    EXPECT_EQ(spelled.glyph, s.glyph) << s.komas;
    EXPECT_EQ(spelled.noteName, s.noteName) << s.komas;
    EXPECT_EQ(spelled.komas, s.value) << s.komas;
  }
}

TEST(Import, BrokenFilesAreRefusedWithAReason) {
  for (const auto& [bytes, format] : {std::pair<std::string, ScoreFormat>{"<score-partwise><part-list>", ScoreFormat::MusicXml},
                                      {"<score-timewise version=\"4.0\"/>", ScoreFormat::MusicXml},
                                      {"not a zip", ScoreFormat::CompressedMusicXml},
                                      {"Kod\tNota53\tPay\tPayda\n9\tXa4\t1\t4\n", ScoreFormat::EventFile}}) {
    const ScoreReading read = ReadScore(bytes, format);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty()) << bytes;
  }
}

}  // namespace
}  // namespace ulvo::interchange
