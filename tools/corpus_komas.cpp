// Compares the pitch of every note an import plays with the makam corpus's
// own table of the piece (the .txt, column Koma53, in the written-out order):
// the two orders are aligned (longest common subsequence of komas) and the
// notes found at their exact koma counted.
//
//   corpus_komas SYMBTR_DIR mu2|xml
//
// Prints the totals and the ten pieces with the smallest share.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interchange/MidiFileReader.h"
#include "interchange/ScoreFiles.h"
#include "music/Pitch.h"

using namespace ulvo;
using namespace ulvo::interchange;

namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Koma53 of every sounding note of the table (rests are -1), from C0.
std::vector<int> TableKomas(const std::string& text) {
  std::vector<int> komas;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the column names
  while (std::getline(lines, line)) {
    std::vector<std::string> columns;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) columns.push_back(cell);
    if (columns.size() < 5) continue;
    const int code = std::atoi(columns[1].c_str());
    if (code >= 50 || columns[4].empty()) continue;
    const int koma = std::atoi(columns[4].c_str());
    if (koma >= 0 && !columns[2].empty()) komas.push_back(koma);
  }
  return komas;
}

// The komas the import plays, from C0 (C4 is 4 octaves above it).
std::vector<int> PlayedKomas(const ScoreFile& file) {
  const EncodedScore midi = EncodeScore(DocumentOf(file), ScoreFormat::Midi);
  std::vector<int> komas;
  for (const SoundedNote& n : SoundedNotes(ReadMidiFile(midi.bytes)))
    komas.push_back(static_cast<int>(std::lround((n.Semitones() - 69.0) * music::KomasPerOctave / 12.0)) +
                    music::A4Koma + 5 * music::KomasPerOctave);
  return komas;
}

std::size_t Common(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j)
      next[j + 1] = a[i] == b[j] ? row[j] + 1 : std::max(row[j + 1], next[j]);
    std::swap(row, next);
  }
  return row[b.size()];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: corpus_komas SYMBTR_DIR mu2|xml\n");
    return 2;
  }
  const std::filesystem::path corpus = argv[1];
  const std::string kind = argv[2];
  const bool eventFiles = kind == "mu2";
  const std::filesystem::path folder = corpus / (eventFiles ? "mu2" : "MusicXML");
  std::vector<std::filesystem::path> pieces;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) pieces.push_back(entry.path());
  std::sort(pieces.begin(), pieces.end());
  std::size_t total = 0, matched = 0;
  std::vector<std::pair<double, std::string>> shares;
  for (const auto& piece : pieces) {
    const std::vector<int> table = TableKomas(Bytes(corpus / "txt" / (piece.stem().string() + ".txt")));
    if (table.empty()) continue;
    const ScoreReading read = ReadScore(Bytes(piece), eventFiles ? ScoreFormat::EventFile : ScoreFormat::MusicXml);
    const std::size_t common = read.ok ? Common(PlayedKomas(read.file), table) : 0;
    total += table.size();
    matched += common;
    shares.emplace_back(static_cast<double>(common) / table.size(), piece.filename().string());
  }
  std::printf("notes at their exact koma: %zu of %zu (%.1f %%)\n", matched, total, total ? 100.0 * matched / total : 0);
  std::sort(shares.begin(), shares.end());
  for (std::size_t k = 0; k < std::min<std::size_t>(10, shares.size()); ++k)
    std::printf("  %5.1f %%  %s\n", 100 * shares[k].first, shares[k].second.c_str());
  return 0;
}
