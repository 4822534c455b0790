// Imports: a MusicXML file and a makam event file (.mu2) of N measures read
// into a score, and the MusicXML reader alone (parsing and reading the part,
// without the building and layout after it), N from 16 to 1024 measures.
// Every import should take time linear in its size; benchmark's complexity
// fit reports the order, and the time per measure stays flat across the rows. Each measure holds what a
// corpus piece has: quarter-tone accidentals, a syllable, a chord the score
// cannot hold (reported, so the report's bookkeeping is timed too). Beside
// them, the printed layout a render of the MusicXML import draws: laid out
// anew, or walked once along the route of the import's own layout.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "commands/ScoreFiles.h"
#include "interchange/MusicXmlReader.h"
#include "walk/LayOut.h"

namespace ulvo::bench {
namespace {

std::string MusicXmlOfMeasures(int measures) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<score-partwise version=\"3.1\"><part-list><score-part id=\"P1\"><part-name>Ney</part-name>"
      "</score-part></part-list><part id=\"P1\">\n";
  const char* steps[] = {"D", "E", "F", "G", "A", "B"};
  for (int m = 1; m <= measures; ++m) {
    xml += "<measure number=\"" + std::to_string(m) + "\">";
    if (m == 1) xml += "<attributes><divisions>2</divisions><time><beats>4</beats><beat-type>4</beat-type></time></attributes>";
    for (int n = 0; n < 4; ++n) {
      const char* step = steps[(m + n) % 6];
      xml += "<note><pitch><step>";
      xml += step;
      xml += "</step>";
      if (n == 1) xml += "<alter>-0.5</alter>";
      xml += "<octave>4</octave></pitch><duration>2</duration><type>quarter</type>";
      if (n == 1) xml += "<accidental>quarter-flat</accidental>";
      if (n == 0) xml += "<lyric><syllabic>single</syllabic><text>gül</text></lyric>";
      xml += "</note>";
      if (n == 3) {  // a second chord note: reported, the top one kept
        xml += "<note><chord/><pitch><step>D</step><octave>4</octave></pitch><duration>2</duration><type>quarter</type></note>";
      }
    }
    xml += "</measure>\n";
  }
  xml += "</part></score-partwise>\n";
  return xml;
}

std::string Mu2OfMeasures(int measures) {
  std::string mu2 = "Kod\tNota53\tPay\tPayda\tLegato%\tBas\tÇek\tSöz-1\tSöz-2\tOffset\n";
  mu2 += "51\t\t4\t4\t\t\t\tDüyek\t\t0\n";
  const char* names[] = {"La4", "Si4b1", "Do5", "Re5", "Mi5b1", "Fa5#4"};
  for (int m = 0; m < measures; ++m) {
    for (int n = 0; n < 4; ++n) {
      mu2 += "9\t";
      mu2 += names[(m + n) % 6];
      mu2 += "\t1\t4\t95\t\t\t";
      mu2 += n == 0 ? "gül " : "";
      mu2 += "\t\t0\n";
    }
  }
  return mu2;
}

// Times read on the piece of the row's measures: read gives whether it was
// read, and the reason when not.
template <typename Read>
void TimeReading(benchmark::State& state, const std::string& bytes, Read read) {
  std::string error;
  for (auto _ : state) {
    if (!read(bytes, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void Import(benchmark::State& state, interchange::ScoreFormat format) {
  const int measures = static_cast<int>(state.range(0));
  const std::string bytes =
      format == interchange::ScoreFormat::EventFile ? Mu2OfMeasures(measures) : MusicXmlOfMeasures(measures);
  TimeReading(state, bytes, [format](const std::string& in, std::string& error) {
    interchange::ScoreReading reading = interchange::ReadScore(in, format);
    error = std::move(reading.error);
    benchmark::DoNotOptimize(reading.file.ScoreText.data());
    return reading.ok;
  });
}

void ImportMusicXml(benchmark::State& state) { Import(state, interchange::ScoreFormat::MusicXml); }
void ImportMu2(benchmark::State& state) { Import(state, interchange::ScoreFormat::EventFile); }

// The MusicXML reader alone: the XML parsed and its first part read into the
// source score, without the score text built from it and the layout that
// chooses the page limit.
void ReadMusicXmlOnly(benchmark::State& state) {
  const std::string bytes = MusicXmlOfMeasures(static_cast<int>(state.range(0)));
  TimeReading(state, bytes, [](const std::string& in, std::string& error) {
    interchange::ImportReport report;
    interchange::MusicXmlReading reading = interchange::ReadMusicXml(in, report);
    error = std::move(reading.error);
    benchmark::DoNotOptimize(reading.score.items.data());
    return reading.ok;
  });
}

// The printed layout of an imported piece, as a render draws it: laid out
// anew (its lines planned, then its systems moved apart for the lyrics
// round by round), or walked once along the route the import's own layout
// took.
void PrintedLayoutOfImport(benchmark::State& state, bool alongRoute) {
  const interchange::ScoreReading reading =
      interchange::ReadScore(MusicXmlOfMeasures(static_cast<int>(state.range(0))), interchange::ScoreFormat::MusicXml);
  if (!reading.ok || !reading.printed) {
    state.SkipWithError("not imported");
    return;
  }
  const Document doc = interchange::DocumentOf(reading.file);
  LayoutOptions paper;
  paper.Medium = Medium::Paper;
  for (auto _ : state) {
    const PageLayout laid = alongRoute ? LayOutAlong(doc, paper, *reading.printed) : LayOut(doc, paper);
    benchmark::DoNotOptimize(laid.items.data());
  }
  state.SetComplexityN(state.range(0));
}

void PrintedLayoutAnew(benchmark::State& state) { PrintedLayoutOfImport(state, false); }
void PrintedLayoutAlongRoute(benchmark::State& state) { PrintedLayoutOfImport(state, true); }

BENCHMARK(ImportMusicXml)->RangeMultiplier(4)->Range(16, 1024)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(PrintedLayoutAnew)->RangeMultiplier(4)->Range(16, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintedLayoutAlongRoute)->RangeMultiplier(4)->Range(16, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMusicXmlOnly)->RangeMultiplier(4)->Range(16, 1024)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(ImportMu2)->RangeMultiplier(4)->Range(16, 1024)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvo::bench
