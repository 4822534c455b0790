// Numbers and names in files do not depend on the locale: under a Turkish
// locale set from the environment as Qt sets it (a decimal comma, and an
// 'I' that does not fold to 'i'), imports, exports and traces give the very
// bytes they give in the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "InterchangeFixtures.h"
#include "interchange/Mu2Reader.h"
#include "render/TraceFormat.h"
#include "score/Utf.h"

namespace ulvo::interchange {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Everything a run reads and writes that holds a number or a file's extension.
std::vector<std::string> Outputs() {
  std::vector<std::string> out;
  for (const auto& [file, format] : {std::pair{"every-accidental.musicxml", ScoreFormat::MusicXml},
                                     {"every-accidental.mu2", ScoreFormat::EventFile}}) {
    const ScoreReading read = Import(Fixture(file), format);
    out.push_back(U16ToUtf8(read.file.ScoreText + u"|" + read.file.Extension.Koma) + "|" +
                  std::to_string(read.file.Extension.Tempo));
    const Document doc = DocumentOf(read.file);
    ExportOptions exact;
    exact.musicXml.exactAlters = true;
    out.push_back(EncodeScore(doc, ScoreFormat::MusicXml).bytes);
    out.push_back(EncodeScore(doc, ScoreFormat::MusicXml, exact).bytes);
    out.push_back(EncodeScore(doc, ScoreFormat::Ulvo).bytes);
  }
  const std::string tempo =
      "<?xml version=\"1.0\"?><score-partwise><part id=\"P1\"><measure number=\"1\"><sound tempo=\"92.5\"/>"
      "<note><rest/><duration>1</duration><type>quarter</type></note></measure></part></score-partwise>";
  out.push_back(std::to_string(Import(tempo, ScoreFormat::MusicXml).file.Extension.Tempo));
  for (const char* path : {"UP.MUSICXML", "A.MXL", "I.MU2", "DIZI.XML"})
    out.push_back(std::to_string(static_cast<int>(InputFormat(path))));
  Mu2Pitch pitch;
  out.push_back(std::to_string(ParseMu2Pitch("SI4b1", pitch)) + " " + std::to_string(pitch.noteName));
  std::string trace;
  AppendTraceNumber(trace, 12345678901234567.25);
  AppendTraceNumber(trace, -0.12345);
  out.push_back(trace);
  return out;
}

// tr_TR.UTF-8 built into a folder of its own; "" when it cannot be built here.
std::string TurkishLocaleFolder() {
  const fs::path folder = fs::temp_directory_path() / ("ulvo-locale-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string command = "localedef -i tr_TR -f UTF-8 '" + (folder / "tr_TR.UTF-8").string() + "' >/dev/null 2>&1";
  [[maybe_unused]] const int status = std::system(command.c_str());
  if (fs::exists(folder / "tr_TR.UTF-8" / "LC_NUMERIC")) return folder.string();
  fs::remove_all(folder);
  return {};
}

TEST(Locale, ATurkishLocaleChangesNoByte) {
  const std::vector<std::string> c = Outputs();
  ASSERT_NE(c[1].find("<alter>-0.2264</alter>"), std::string::npos);

  const std::string folder = TurkishLocaleFolder();
  if (folder.empty()) GTEST_SKIP() << "localedef could not build tr_TR.UTF-8 here";
  ::setenv("LOCPATH", folder.c_str(), 1);
  ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
  const bool set = std::setlocale(LC_ALL, "") != nullptr;  // as Qt does at start
  const bool comma = set && std::string(std::localeconv()->decimal_point) == ",";
  const std::vector<std::string> turkish = set ? Outputs() : std::vector<std::string>{};
  std::setlocale(LC_ALL, "C");
  ::unsetenv("LC_ALL");
  ::unsetenv("LOCPATH");
  fs::remove_all(folder);
  if (!set) GTEST_SKIP() << "the locale built could not be set";
  ASSERT_TRUE(comma);
  ASSERT_EQ(turkish.size(), c.size());
  for (std::size_t k = 0; k < c.size(); ++k) EXPECT_EQ(turkish[k], c[k]) << k;
}

}  // namespace
}  // namespace ulvo::interchange
