// The row shapes of the makam corpus's event files: header rows, repeats and
// endings, section names and placeholders in the lyric columns, a second
// verse, changes of usul and tempo, and the rows Ulvo has no sign for, which
// are reported and never refuse the piece.
#include <gtest/gtest.h>

#include "InterchangeFixtures.h"
#include "music/PlaybackOrder.h"
#include "music/ReadMusic.h"
#include "score/Utf.h"

namespace ulvo::interchange {
namespace {

using namespace testing;

// One row: Kod, Nota53, Pay, Payda, Legato%, then Söz-1 and Söz-2.
std::string Row(const std::string& code, const std::string& note = "", const std::string& pay = "",
                const std::string& payda = "", const std::string& first = "", const std::string& second = "",
                const std::string& legato = "") {
  return code + "\t" + note + "\t" + pay + "\t" + payda + "\t" + legato + "\t\t\t" + first + "\t" + second + "\t0\r\n";
}

const std::string Header = "Kod\tNota53\tPay\tPayda\tLegato%\tBas\tÇek\tSöz-1\tSöz-2\tOffset\r\n" +
                           Row("51", "", "2", "4", "Nim Sofyan") + Row("52", "", "1", "4", "", "", "60");

struct Case {
  const char* what;
  std::string rows;
  const char* text;
  std::vector<std::string> report;
};

TEST(EventFile, EveryRowShapeOfTheCorpusIsReadOrReported) {
  const std::vector<Case> cases = {
      {"a repeat with two endings",
       Row("9", "", "", "", "(") + Row("9", "La4", "1", "2") + Row("9", "", "", "", "", ")") +
           Row("9", "", "", "", "(1") + Row("9", "Si4", "1", "2") + Row("9", "", "", "", "", ":") +
           Row("9", "", "", "", "", "1)") + Row("9", "", "", "", "(2") + Row("9", "Do5", "1", "2") +
           Row("9", "", "", "", "", "2)"),
       "{2L/[1.\"2T}][2.\"2d!]", {}},
      {"a repeat that ends mid-piece, then goes on",
       Row("9", "La4", "1", "2") + Row("9", "", "", "", "(") + Row("9", "Si4", "1", "2") +
           Row("9", "", "", "", "", ":") + Row("9", "Do5", "1", "2"),
       "2L{2T}2d!", {}},
      {"a repeat inside a repeat of the whole",
       Row("9", "", "", "", "[") + Row("9", "La4", "1", "2") + Row("9", "", "", "", "(") + Row("9", "Si4", "1", "2") +
           Row("9", "", "", "", "", ":") + Row("9", "", "", "", "", "]"),
       "{2L{2T}}", {}},
      {"section names, placeholders and a name over two notes",
       Row("9", "La4", "1", "4", "SAZ") + Row("9", "Si4", "1", "4", ".") + Row("35", "", "", "", "TESLİM ") +
           Row("9", "Do5", "1", "4", "1. HANE ") + Row("9", "Re5", "1", "4", "ARANAĞ") + Row("9", "Mi5", "1", "4", "ME "),
       "[§Saz\"]4L4T/[§Teslim\"][§1. Hane\"]4d[§Aranağme\"]4r/4m!", {}},
      {"a peşrev's sections in small letters, one name split over two notes",
       Row("9", "La4", "1", "4", "2. Hane") + Row("9", "Si4", "1", "4", "ye") + Row("9", "Do5", "1", "4", "3. Hane ") +
           Row("9", "Re5", "1", "4", "Karar ") + Row("9", "Mi5", "1", "4", "HÂNE-i SÂNİ ") +
           Row("9", "Fa5", "1", "4", "1. HANE ve MÜLÂ") + Row("9", "Sol5", "1", "4", "ZİME "),
       "[§2. Haneye\"]4L4T/[§3. Hane\"]4d[§Karar\"]4r/[§Hâne-i Sâni\"]4m[§1. Hane ve Mülâzime\"]4f/4s!", {}},
      {"a change of usul and tempo at a bar",
       Row("9", "La4", "1", "2") + Row("21") + Row("51", "", "3", "4", "Semai") + Row("52", "", "1", "4", "", "", "120") +
           Row("9", "Si4", "3", "4"),
       "2L/[§3/4 Semai =120\"]2T.!", {"Süresiz boş satırlar (kod 21) alınmadı: ölçü 2."}},
      {"a change of usul in the middle of a bar",
       Row("9", "La4", "1", "4") + Row("51", "", "3", "4", "Semai") + Row("9", "Si4", "3", "4"), "4L/[§3/4 Semai\"]2T.!",
       {"Ölçü ortasındaki usul değişikliği yeni bir ölçüden başlatıldı: ölçü 1."}},
      {"rows Ulvo has no sign for (the folk and print rows, 62 and 63, are read quietly)",
       Row("14", "", "", "", "1212") + Row("9", "La4", "1", "4") + Row("21") + Row(" ", "", "", "", "", ":") +
           Row("9", "La5") + Row("9", "", "", "", "&") + Row("9", "Xa4", "1", "4") + Row("62", "", "", "", "E") +
           Row("63", "", "", "", "THM") + Row("71", "", "210", "297") +
           Row("12", "Si4", "1", "4"),
       "4L4T}",  // a repeat sign on a row without its code
       {"Usul vuruşları (kod 14) alınmadı: ölçü 1.", "Süresiz boş satırlar (kod 21) alınmadı: ölçü 1.",
        "Süresi olmayan notalar alınmadı: ölçü 1.", "Ulvo'da karşılığı olmayan \"&\" işaretleri alınmadı: ölçü 1.",
        "Nota adı okunamayan satırlar alınmadı: ölçü 1.", "Tanınmayan olay kodları (71) alınmadı: ölçü 1.",
        "Ulvo'da işareti olmayan süslemeler alınmadı (kod 12): ölçü 1."}},
  };
  for (const Case& c : cases) {
    const ScoreReading read = Import(Header + c.rows, ScoreFormat::EventFile);
    EXPECT_EQ(U16ToUtf8(read.file.ScoreText), c.text) << c.what;
    EXPECT_EQ(read.report, c.report) << c.what;
    EXPECT_EQ(read.file.TimeSignature, (TimeSignature{2, 4})) << c.what;  // the piece's first, whatever follows
  }
}

// The letters of the notes in the order the import plays them.
std::string Played(const ScoreReading& read) {
  const music::Music music =
      music::ReadMusic(read.file.ScoreText, read.file.KeySignature, {}, {});
  std::string out;
  for (const music::PlayedEvent& p : music::PlaybackOrder(music)) {
    const music::Event& e = music.events[static_cast<std::size_t>(p.event)];
    if (e.kind == music::EventKind::Note) out += static_cast<char>(e.letter);
  }
  return out;
}

// A passage the piece goes back to: "[" … "]" for "$", "{" … "}" for "+",
// "<" … ">" for "X". Each sign plays its passage again, with its repeats (with
// Legato% 4 or 5: from the start), and goes on after the sign; the last one
// ends the piece. The brackets are no repeats then, and the signs are read,
// not reported. A sign right after its passage's end is the repeat the
// brackets make, and a jump inside that repeat is taken each time through;
// a sign of another kind right after a jump follows it when its passage
// holds the one jumped to and ends with it. A "(" left open inside a bracket
// repeat is no repeat.
TEST(EventFile, JumpsBackToAPassage) {
  const std::string open = Row("9", "", "", "", "<") + Row("9", "", "", "", "{") + Row("9", "", "", "", "[");
  const std::string close = Row("9", "", "", "", "", "]") + Row("9", "", "", "", "", "}") + Row("9", "", "", "", "", ">");
  const std::string repeatedSi = Row("9", "", "", "", "(") + Row("9", "Si4", "1", "2") + Row("9", "", "", "", "", ":");
  const struct {
    const char* what;
    std::string rows;
    const char* text;
    const char* played;
  } cases[] = {
      {"back to it once, at the end, with its repeat",
       Row("9", "La4", "1", "2") + Row("9", "", "", "", "[") + repeatedSi + Row("9", "", "", "", "", "]") +
           Row("9", "Do5", "1", "2") + Row("9", "", "", "", "", "$"),
       "2L{\u00AB2T}[§To Coda\"][§Fine\"]2d[§D.S. al Fine tekrarlarla\"]!", "LTTdTT"},
      {"right after the passage's end: the repeat its brackets make",
       Row("9", "La4", "1", "2") + Row("9", "", "", "", "[") + Row("9", "Si4", "1", "2") +
           Row("9", "", "", "", "", "]") + Row("9", "", "", "", "", "$"),
       "2L{2T}", "LTT"},
      {"one passage for all three signs, gone back to from three places",
       Row("9", "La4", "1", "2") + open + Row("9", "Si4", "1", "2") + close + Row("9", "Do5", "1", "2") +
           Row("9", "", "", "", "", "$") + Row("9", "Re5", "1", "2") + Row("9", "", "", "", "", "+", "1") +
           Row("9", "Mi5", "1", "2") + Row("9", "", "", "", "", "X", "1"),
       "2L/\u00AB2T/[§To Coda\"][§Fine\"]2d/[§D.S. al Coda tekrarlarla\"][§Coda\"]2r/"
       "[§D.S. al Coda tekrarlarla\"][§Coda\"]2m[§D.S. al Fine tekrarlarla\"]!",
       "LTdTrTmT"},
      {"a passage inside another that ends with it: the inner one, then the whole (\"$\" \"+\")",
       Row("9", "", "", "", "{") + Row("9", "La4", "1", "2") + Row("9", "", "", "", "[") + Row("9", "Si4", "1", "2") +
           Row("9", "", "", "", "", "]") + Row("9", "", "", "", "", "}") + Row("9", "Do5", "1", "2") +
           Row("9", "", "", "", "", "$") + Row("9", "", "", "", "", "+"),
       "2L/\u00AB2T/[§To Coda\"][§Fine\"]2d[§D.S. al Coda tekrarlarla\"][§Coda\"][§D.C. al Fine tekrarlarla\"]!",
       "LTdTLT"},
      {"the sign in both verses' columns: one jump",
       Row("9", "La4", "1", "2") + Row("9", "", "", "", "[") + Row("9", "Si4", "1", "2") +
           Row("9", "", "", "", "", "]") + Row("9", "Do5", "1", "2") + Row("9", "", "", "", "$", "$"),
       "2L/\u00AB2T/[§To Coda\"][§Fine\"]2d[§D.S. al Fine tekrarlarla\"]!", "LTdT"},
      {"a jump inside a repeat that closes right after it: the jump each time through (\"{\" … \"$\" \"}\" \"+\")",
       Row("9", "", "", "", "{") + Row("9", "La4", "1", "2") + Row("9", "", "", "", "[") + Row("9", "Si4", "1", "2") +
           Row("9", "", "", "", "", "]") + Row("9", "Do5", "1", "2") + Row("9", "", "", "", "", "$") +
           Row("9", "", "", "", "", "}") + Row("9", "", "", "", "", "+"),
       "{2L/\u00AB2T/[§To Coda\"][§Fine\"]2d[§D.S. al Coda tekrarlarla\"][§Coda\"]}", "LTdTLTdT"},
      {"a \"(\" inside a bracket repeat that the bracket closes: no repeat, the bracket goes back to its start",
       Row("9", "", "", "", "[") + Row("9", "La4", "1", "2") + repeatedSi + Row("9", "Re5", "1", "2") +
           Row("9", "", "", "", "(") + Row("9", "Do5", "1", "2") + Row("9", "", "", "", "", "]") +
           Row("9", "", "", "", "", "$"),
       "{2L{2T}2r/2d}", "LTTrdLTTrd"},
      {"back to the start (Legato% 4), up to the passage that opens the piece",
       Row("9", "", "", "", "{") + Row("9", "La4", "1", "2") + Row("9", "", "", "", "", "}", "2") +
           Row("9", "Si4", "1", "2") + Row("9", "", "", "", "", "+", "4") + Row("9", "Do5", "1", "2"),
       "2L/[§To Coda\"][§Fine\"]2T/[§D.C. al Coda tekrarlarla\"][§Coda\"]2d!", "LTLd"},
  };
  for (const auto& c : cases) {
    const ScoreReading read = Import(Header + c.rows, ScoreFormat::EventFile);
    EXPECT_EQ(U16ToUtf8(read.file.ScoreText), c.text) << c.what;
    EXPECT_TRUE(read.report.empty()) << c.what << ": " << (read.report.empty() ? "" : read.report.front());
    EXPECT_EQ(Played(read), c.played) << c.what;
  }
}

// A note name that sounds two ways in one piece (Si b1 and b2, Fa #3 and #4,
// Mi b3 and b4): the more frequent value keeps the nearest glyph, the other
// takes the nearest free one on its side, each glyph one Koma entry, so every
// note plays its komas; the key shows the glyph its value took. A key value
// no note sounds (Si b2 over notes of Si b1) shows the notes' glyph, and is
// reported.
TEST(EventFile, EachValueOfANoteNameGetsItsOwnGlyph) {
  auto piece = [](const std::string& key, const std::string& rows) {
    return "Kod\tNota53\tPay\tPayda\tLegato%\tBas\tÇek\tSöz-1\tSöz-2\tOffset\r\n" +
           Row("50", "", "", "", "Hüzzam", key) + Row("51", "", "4", "4", "Sofyan") + rows;
  };
  const ScoreReading two = Import(
      piece("B4b2/E5b4", Row("9", "Si4b1", "1", "4") + Row("9", "Si4b1", "1", "4") + Row("9", "Si4b2", "1", "4") +
                             Row("9", "Fa5#3", "1", "4") + Row("9", "Fa5#3", "1", "4") + Row("9", "Fa5#4", "1", "4") +
                             Row("9", "Mi5b3", "1", "4") + Row("9", "Mi5b4", "1", "4")),
      ScoreFormat::EventFile);
  EXPECT_EQ(U16ToUtf8(two.file.ScoreText), "-4T4Tb4T#4f/#4f*4f-4mb4m!");
  EXPECT_EQ(two.file.KeySignature, Key({{u'b', u'T'}, {u'b', u'm'}}));
  EXPECT_EQ(U16ToUtf8(two.file.Extension.Koma), "bT:-2 #F:+3 *F:+4 -M:-3");
  EXPECT_TRUE(two.report.empty());
  EXPECT_EQ(SoundedKomas(DocumentOf(two.file)), (std::vector<int>{48, 48, 47, 78, 78, 79, 68, 67}));

  const ScoreReading keyOnly =
      Import(piece("B4b2", Row("9", "Si4b1", "1", "4") + Row("9", "Si4b1", "1", "4")), ScoreFormat::EventFile);
  EXPECT_EQ(U16ToUtf8(keyOnly.file.ScoreText), "4T4T!");
  EXPECT_EQ(keyOnly.file.KeySignature, Key({{u'-', u'T'}}));
  EXPECT_EQ(U16ToUtf8(keyOnly.file.Extension.Koma), "");
  EXPECT_EQ(keyOnly.report, std::vector<std::string>{"- Si için -2 koma yerine sık olan -1 koma alındı: ölçü 1."});
  EXPECT_EQ(SoundedKomas(DocumentOf(keyOnly.file)), (std::vector<int>{48, 48}));
}

TEST(EventFile, HeaderRowsAndVersesGoToTheBlock) {
  const std::string rows = Row("57", "", "", "", "Şarkı") + Row("58", "", "", "", "Hacı Arif Bey") +
                           Row("59", "", "", "", "Ziver Paşa") + Row("60", "", "", "", "Aldanma Dünyanın") +
                           Row("9", "La4", "1", "4", "SAZ") + Row("9", "Si4", "1", "4", ".") +
                           Row("9", "Do5", "1", "4", "Al", "Sâ") + Row("9", "Re5", "1", "4", "dan ", "bit ") +
                           Row("9", "Mi5", "1", "4", "A ", ".");
  const ScoreReading read = Import(Header + rows, ScoreFormat::EventFile);
  const ExtensionBlock& b = read.file.Extension;
  EXPECT_EQ(U16ToUtf8(b.Title + u"|" + b.Composer + u"|" + b.Lyricist + u"|" + b.Form + u"|" + b.Usul),
            "Aldanma Dünyanın|Hacı Arif Bey|Ziver Paşa|Şarkı|Nim Sofyan");
  EXPECT_EQ(U16ToUtf8(b.Lyrics + u"|" + b.Lyrics2), "**Al-dan A|**Sâ-bit");
  EXPECT_EQ(b.Tempo, 60);
  EXPECT_EQ(read.file.TimeSignature, (TimeSignature{2, 4}));
  // An instrumental piece writes its lyricist "-", a piece of no known
  // composer "?": neither names anybody; "[Anonim]" does.
  const ScoreReading unnamed = Import(Header + Row("58", "", "", "", "[Anonim]") + Row("59", "", "", "", "-") +
                                          Row("9", "La4", "1", "4"),
                                      ScoreFormat::EventFile);
  EXPECT_EQ(U16ToUtf8(unnamed.file.Extension.Composer + u"|" + unnamed.file.Extension.Lyricist), "[Anonim]|");
}

}  // namespace
}  // namespace ulvo::interchange
