// Compares the pitch of every note an import plays with the makam corpus's
// own table of the piece (the .txt, column Koma53, in the written-out order):
// the two orders are aligned (longest common subsequence of komas) and the
// notes found at their exact koma counted.
//
// Beside that share, the ceiling: the share a perfect import of the same
// file could reach. The played notes are aligned with the table again, a note
// matching a row within two komas of it (the same note, whatever its
// inflection), and an aligned note counts when a Koma entry could give it the
// table's komas: one value for each glyph on each note name, the most
// frequent of the piece. A MusicXML file tells its notes apart by the eight
// glyphs alone (its alters name a glyph, its key a value for each glyph); a
// .mu2 file gives every note its komas, and the import gives each value of a
// note name its own glyph. Notes of the table that the file does not hold in
// its played order (another version of the piece, jumps Ulvo has no sign
// for) are below both.
//
//   corpus_komas SYMBTR_DIR mu2|xml [all]
//
// Prints the totals, the same without the tables that hold another version
// of the piece than its event file (the rule in OtherVersionRule; the same
// pieces for both formats, judged from the event file), and the ten pieces
// with the smallest share; with "all", every piece too: notes missed, notes
// of the table, notes played, and whether its table is another version.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/ScoreFiles.h"
#include "interchange/DocumentMusic.h"
#include "music/Pitch.h"
#include "music/PlaybackOrder.h"

using namespace ulvo;
using namespace ulvo::interchange;

namespace {

// The table counts komas from C-1: C4 is 265.
constexpr int TableC4 = 5 * music::KomasPerOctave;
constexpr int Near = 2;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Koma53 of every sounding note of the table, above C4.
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
    if (koma >= 0 && !columns[2].empty()) komas.push_back(koma - TableC4);
  }
  return komas;
}

// A note as the import plays it: its komas above C4, its letter and the
// glyph in force.
struct Played {
  int koma = 0;
  char16_t letter = 0;
  char16_t glyph = 0;
};

// The notes of the score in the order it plays them, or (written) in the
// order they are written, each once.
std::vector<Played> PlayedNotes(const ScoreFile& file, bool written = false) {
  const Document doc = DocumentOf(file);
  const music::Music music = MusicOf(doc);
  std::vector<Played> notes;
  const auto add = [&](const music::Event& e) {
    if (e.kind != music::EventKind::Note || e.tieStop) return;
    notes.push_back({e.koma + doc.Extension.Ahenk, e.letter, e.glyph == u'=' ? char16_t{0} : e.glyph});
  };
  if (written) {
    for (const music::Event& e : music.events) add(e);
    return notes;
  }
  for (const music::PlayedEvent& p : music::PlaybackOrder(music)) add(music.events[static_cast<std::size_t>(p.event)]);
  return notes;
}

// The longest common subsequence of a and b, a matching b within `near`
// komas: its length, and (when pairs is given) the aligned index pairs.
std::size_t Common(const std::vector<Played>& a, const std::vector<int>& b, int near,
                   std::vector<std::pair<std::size_t, std::size_t>>* pairs = nullptr) {
  const std::size_t width = b.size() + 1;
  if (!pairs) {
    std::vector<std::size_t> row(width, 0), next(width, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (std::size_t j = 0; j < b.size(); ++j)
        next[j + 1] = std::abs(a[i].koma - b[j]) <= near ? row[j] + 1 : std::max(row[j + 1], next[j]);
      std::swap(row, next);
    }
    return row[b.size()];
  }
  std::vector<uint16_t> table((a.size() + 1) * width, 0);
  auto at = [&](std::size_t i, std::size_t j) -> uint16_t& { return table[i * width + j]; };
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      at(i + 1, j + 1) = std::abs(a[i].koma - b[j]) <= near ? static_cast<uint16_t>(at(i, j) + 1)
                                                            : std::max(at(i, j + 1), at(i + 1, j));
  for (std::size_t i = a.size(), j = b.size(); i > 0 && j > 0;) {
    if (std::abs(a[i - 1].koma - b[j - 1]) <= near && at(i, j) == at(i - 1, j - 1) + 1) {
      pairs->emplace_back(i - 1, j - 1);
      --i;
      --j;
    } else if (at(i - 1, j) >= at(i, j - 1)) {
      --i;
    } else {
      --j;
    }
  }
  return pairs->size();
}

// The notes a perfect import of the file could play at the table's komas.
std::size_t Ceiling(const std::vector<Played>& played, const std::vector<int>& table) {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  Common(played, table, Near, &pairs);
  // For each glyph on each note name, how often the table gives each value.
  std::map<std::pair<char16_t, int>, std::map<int, std::size_t>> values;
  for (const auto& [i, j] : pairs) {
    const Played& n = played[i];
    ++values[{n.glyph, music::NoteNameOf(n.letter)}][table[j] - music::NaturalPitch(n.letter)];
  }
  std::size_t reachable = 0;
  for (const auto& [glyph, counts] : values) {
    std::size_t most = 0;
    for (const auto& [value, count] : counts) most = std::max(most, count);
    reachable += most;
  }
  return reachable;
}

// Whether the table holds another version of the piece than its event file,
// judged from the event file alone, whatever its import plays.
constexpr const char* OtherVersionRule =
    "another version: the event file plays each note it writes once and the table holds over 10 % more notes, "
    "or the table leaves out over a quarter of the notes the event file writes, in order, within two komas";
constexpr double LongerBy = 1.10;
constexpr double LeftOut = 0.25;

bool OtherVersion(const ScoreReading& eventFile, const std::vector<int>& table) {
  if (!eventFile.ok) return false;
  const std::vector<Played> written = PlayedNotes(eventFile.file, true);
  const std::vector<Played> played = PlayedNotes(eventFile.file);
  if (written.empty()) return false;
  const double count = static_cast<double>(written.size());
  if (played.size() == written.size() && static_cast<double>(table.size()) > LongerBy * count) return true;
  return static_cast<double>(Common(written, table, Near)) < (1 - LeftOut) * count;
}

ScoreReading EventFileOf(const std::filesystem::path& corpus, const std::filesystem::path& piece) {
  return ReadScore(Bytes(corpus / "mu2" / (piece.stem().string() + ".mu2")), ScoreFormat::EventFile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "all")) {
    std::fprintf(stderr, "usage: corpus_komas SYMBTR_DIR mu2|xml [all]\n");
    return 2;
  }
  const std::filesystem::path corpus = argv[1];
  const std::string kind = argv[2];
  const bool eventFiles = kind == "mu2";
  const std::filesystem::path folder = corpus / (eventFiles ? "mu2" : "MusicXML");
  std::vector<std::filesystem::path> pieces;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) pieces.push_back(entry.path());
  std::sort(pieces.begin(), pieces.end());
  std::size_t total = 0, matched = 0, reachable = 0;
  std::size_t others = 0, otherTotal = 0, otherMatched = 0, otherReachable = 0;
  struct Share {
    double share = 0;
    double ceiling = 0;
    std::string name;
    bool operator<(const Share& other) const { return share < other.share; }
  };
  std::vector<Share> shares;
  for (const auto& piece : pieces) {
    const std::vector<int> table = TableKomas(Bytes(corpus / "txt" / (piece.stem().string() + ".txt")));
    if (table.empty()) continue;
    const ScoreReading read = ReadScore(Bytes(piece), eventFiles ? ScoreFormat::EventFile : ScoreFormat::MusicXml);
    const std::vector<Played> played = read.ok ? PlayedNotes(read.file) : std::vector<Played>{};
    const std::size_t common = Common(played, table, 0);
    const std::size_t ceiling = std::max(common, Ceiling(played, table));
    total += table.size();
    matched += common;
    reachable += ceiling;
    const bool other = eventFiles ? OtherVersion(read, table) : OtherVersion(EventFileOf(corpus, piece), table);
    if (other) {
      ++others;
      otherTotal += table.size();
      otherMatched += common;
      otherReachable += ceiling;
    }
    if (argc == 4)
      std::printf("piece %zu %zu %zu %s%s\n", table.size() - common, table.size(), played.size(),
                  piece.filename().string().c_str(), other ? " (another version)" : "");
    shares.push_back({static_cast<double>(common) / table.size(), static_cast<double>(ceiling) / table.size(),
                      piece.filename().string()});
  }
  auto percent = [](std::size_t part, std::size_t whole) { return whole ? 100.0 * part / whole : 0.0; };
  std::printf("notes at their exact koma: %zu of %zu (%.1f %%); ceiling %.1f %%\n", matched, total,
              percent(matched, total), percent(reachable, total));
  std::printf("  without the %zu tables that hold another version of the piece: %zu of %zu (%.1f %%); ceiling %.1f %%\n",
              others, matched - otherMatched, total - otherTotal, percent(matched - otherMatched, total - otherTotal),
              percent(reachable - otherReachable, total - otherTotal));
  std::printf("  (%s)\n", OtherVersionRule);
  std::stable_sort(shares.begin(), shares.end());
  for (std::size_t k = 0; k < std::min<std::size_t>(10, shares.size()); ++k)
    std::printf("  %5.1f %% (ceiling %5.1f %%)  %s\n", 100 * shares[k].share, 100 * shares[k].ceiling,
                shares[k].name.c_str());
  return 0;
}
