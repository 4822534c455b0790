// MuseScore 3 reads the export: it writes the PDF, and its own MusicXML
// export keeps every note's step, octave and accidental name. Skipped where
// mscore3 is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "InterchangeFixtures.h"

namespace ulvo::interchange {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct NoteName {
  std::string step, octave, accidental;
  bool operator==(const NoteName&) const = default;
};

std::vector<NoteName> NoteNames(const pugi::xml_document& xml) {
  std::vector<NoteName> names;
  for (pugi::xml_node measure : xml.child("score-partwise").child("part").children("measure"))
    for (pugi::xml_node note : measure.children("note"))
      if (pugi::xml_node pitch = note.child("pitch"))
        names.push_back({pitch.child("step").text().as_string(), pitch.child("octave").text().as_string(),
                         note.child("accidental").text().as_string()});
  return names;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool Convert(const fs::path& out, const fs::path& in, const fs::path& log) {
  const std::string command = "QT_QPA_PLATFORM=offscreen mscore3 -o '" + out.string() + "' '" + in.string() +
                              "' >'" + log.string() + "' 2>&1";
  return std::system(command.c_str()) == 0;
}

TEST(MuseScore, KeepsEveryNotesStepOctaveAndAccidental) {
  if (std::system("command -v mscore3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "mscore3 is not installed";
  const fs::path dir = fs::temp_directory_path() / ("ulvo-musescore-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ExtensionBlock block;
  block.Title = u"Deneme";
  block.Lyrics = u"Al-dan-ma dün-ya-nın";
  const Document doc = Doc(u"$4T*4T#4T+4T/=4T-4Tb4TB4T/(4F/4F)(8S8L8T30S4L/-4T4t#4F'8F8F{4S}!",
                           Key({{u'-', u'T'}, {u'#', u'f'}}), block);
  std::ofstream(dir / "in.musicxml", std::ios::binary) << EncodeScore(doc, ScoreFormat::MusicXml).bytes;

  ASSERT_TRUE(Convert(dir / "out.pdf", dir / "in.musicxml", dir / "pdf.log")) << Read(dir / "pdf.log");
  EXPECT_EQ(Read(dir / "out.pdf").substr(0, 5), "%PDF-");
  ASSERT_TRUE(Convert(dir / "back.musicxml", dir / "in.musicxml", dir / "xml.log")) << Read(dir / "xml.log");
  const std::vector<NoteName> ours = NoteNames(Parse(Read(dir / "in.musicxml")));
  const std::vector<NoteName> theirs = NoteNames(Parse(Read(dir / "back.musicxml")));
  ASSERT_EQ(theirs.size(), ours.size());
  for (std::size_t k = 0; k < ours.size(); ++k)
    EXPECT_EQ(theirs[k], ours[k]) << "note " << k + 1 << ": " << theirs[k].step << theirs[k].octave << " "
                                  << theirs[k].accidental << " for " << ours[k].step << ours[k].octave << " "
                                  << ours[k].accidental;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ulvo::interchange
