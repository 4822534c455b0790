// Scores read and written by the extension of their names: the formats an
// extension names in any case (anything else read as .ulv), each writer's
// bytes read back, a refused extension, the page limit of a long import and
// the route to its printed layout, and the editor's open of an import:
// untitled, modified, its losses said.
#include <gtest/gtest.h>

#include <filesystem>

#include "InterchangeFixtures.h"
#include "commands/OpenScore.h"
#include "commands/PageLimit.h"
#include "render/RecordingPage.h"
#include "render/SvgTarget.h"
#include "score/Utf.h"

namespace ulvo::interchange {
namespace {

using namespace testing;
namespace fs = std::filesystem;

TEST(ScoreFiles, FormatsByExtensionInAnyCase) {
  for (const auto& [path, format] : {std::pair{"a.musicxml", ScoreFormat::MusicXml}, {"dir/A.XML", ScoreFormat::MusicXml},
                                     {"a.Mxl", ScoreFormat::CompressedMusicXml}, {"a.MU2", ScoreFormat::EventFile},
                                     {"a.ulv", ScoreFormat::Ulvo}, {"a.mid", ScoreFormat::Ulvo}, {"a", ScoreFormat::Ulvo},
                                     {"some.xml.d/score", ScoreFormat::Ulvo}})
    EXPECT_EQ(InputFormat(path), format) << path;
  for (const auto& [path, format] : {std::pair{"a.MusicXML", ScoreFormat::MusicXml}, {"a.mxl", ScoreFormat::CompressedMusicXml},
                                     {"a.MID", ScoreFormat::Midi}, {"a.ulv", ScoreFormat::Ulvo}})
    EXPECT_EQ(OutputFormat(path), format) << path;
  for (const char* path : {"a.xml", "a.mu2", "a.pdf", "a"}) EXPECT_FALSE(OutputFormat(path)) << path;
}

TEST(ScoreFiles, EachWriterByItsExtensionAndBackAgain) {
  const fs::path dir = fs::temp_directory_path() / ("ulvo-files-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ExtensionBlock block;
  block.Title = u"Deneme";
  const Document doc = Doc(u"#4F4S/4L4T!", Key({{u'B', u'T'}}), block);
  std::string error;
  for (const char* name : {"a.musicxml", "a.MXL", "a.ulv"}) {
    const std::string path = (dir / name).string();
    ASSERT_TRUE(WriteScoreFile(doc, path, {}, error)) << error;
    const ScoreReading read = ReadScoreFile(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.file.ScoreText, doc.ScoreText) << name;
    EXPECT_EQ(read.file.Extension.Title, u"Deneme") << name;
    EXPECT_EQ(read.imported, std::string(name) != "a.ulv") << name;
  }
  ASSERT_TRUE(WriteScoreFile(doc, (dir / "a.mid").string(), {}, error)) << error;
  EXPECT_EQ(SoundedKomas(doc), (std::vector<int>{26, 31, 40, 44}));
  EXPECT_EQ(SoundedNotes(ReadMidiFile(EncodeScore(doc, ScoreFormat::Midi).bytes)).size(), 4u);

  EXPECT_FALSE(WriteScoreFile(doc, (dir / "a.pdf").string(), {}, error));
  EXPECT_NE(error.find(".musicxml, .mxl, .mid"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir / "a.pdf"));
  EXPECT_FALSE(WriteScoreFile(doc, (dir / "no-such-folder" / "a.musicxml").string(), {}, error));
  EXPECT_FALSE(ReadScoreFile((dir / "missing.musicxml").string()).ok);
  fs::remove_all(dir);
}

TEST(ScoreFiles, AnImportThatNeedsMorePagesHasThePageLimitOff) {
  std::u16string text;
  for (int bar = 0; bar < 200; ++bar) text += u"4S4L4T4d/";
  const ScoreReading read = Import(EncodeScore(Doc(text), ScoreFormat::MusicXml).bytes, ScoreFormat::MusicXml);
  EXPECT_EQ(read.file.ScoreText, text);
  EXPECT_FALSE(read.file.Extension.PageLimit);
  // The pages counted to choose the limit are those a render run needs.
  EXPECT_GT(read.pagesWhenGrowing, 1);
  EXPECT_EQ(read.pagesWhenGrowing, PagesNeeded(DocumentOf(read.file), {}));
}

// What a print of the document draws, as SVG.
std::string Printed(const PageLayout& laid) {
  SvgTarget page;
  RecordingPlatform platform;
  Paint(laid, platform, page);
  return page.Document();
}

TEST(ScoreFiles, AnImportKeepsHowItsPrintedLayoutWasReached) {
  // Long (pages grow), short, and sung (its systems moved apart for the
  // lyrics), on one page and on several.
  std::u16string longText;
  for (int bar = 0; bar < 200; ++bar) longText += u"4S4L4T4d/";
  ExtensionBlock sung;
  sung.LyricLine(1) = u"a b c d e f g h";
  ExtensionBlock longSung;
  for (int k = 0; k < 400; ++k) longSung.LyricLine(1) += u"la ";
  for (const auto& [text, block] : {std::pair{longText, ExtensionBlock{}}, {std::u16string(u"4S4L4T4d/"), ExtensionBlock{}},
                                    {std::u16string(u"4S4L4T4d/4S4L4T4d/"), sung}, {longText, longSung}}) {
    const ScoreReading read = Import(EncodeScore(Doc(text, {}, block), ScoreFormat::MusicXml).bytes, ScoreFormat::MusicXml);
    ASSERT_TRUE(read.printed);
    const Document doc = DocumentOf(read.file);
    LayoutOptions paper;
    paper.Medium = Medium::Paper;
    EXPECT_TRUE(Printed(LayOutAlong(doc, paper, *read.printed)) == Printed(LayOut(doc, paper)))
        << "page limit " << doc.Extension.PageLimit << ", systems moved " << read.printed->spaced;
  }
}

TEST(ScoreFiles, TheEditorOpensAnImportUntitledAndModified) {
  const fs::path path = fs::temp_directory_path() / ("ulvo-open-" + std::to_string(::getpid()) + ".musicxml");
  std::ofstream(path, std::ios::binary) << Fixture("losses.musicxml");
  RecordingPage page;
  page.doc.DocumentPath = "/old.ulv";
  ASSERT_TRUE(OpenScoreAt(page.layout, path.string(), "x"));
  EXPECT_EQ(U16ToUtf8(page.doc.ScoreText), "4m4Y/[§3/4\"]4r4m4f/4s");
  EXPECT_TRUE(page.doc.DocumentPath.empty());
  EXPECT_TRUE(page.doc.Modified);
  ASSERT_EQ(page.platform.messages.size(), 1u);
  EXPECT_NE(page.platform.messages[0].find("Akorlar en üst notalarına indirildi: ölçü 1."), std::string::npos);
  fs::remove(path);
}

}  // namespace
}  // namespace ulvo::interchange
