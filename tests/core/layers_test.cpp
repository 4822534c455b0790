// The folders of src/ are layers (src/layers.txt): every #include "folder/..."
// must name the file's own folder or one it builds on, directly or through
// others. The shared include root alone would let an upward include compile.
// The README's table tells the same layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Layers = std::map<std::string, std::set<std::string>>;

Layers ReadLayers(const fs::path& file) {
  Layers direct;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t colon = line.find(':');
    if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    std::istringstream below(line.substr(colon + 1));
    auto& deps = direct[line.substr(0, colon)];
    for (std::string dep; below >> dep;) deps.insert(dep);
  }
  return direct;
}

// The folder an include names: `#include "folder/...` at the start of the
// line (blanks aside); empty for any other line.
std::string IncludedFolder(const std::string& line) {
  std::size_t k = line.find_first_not_of(" \t");
  if (k == std::string::npos || line[k] != '#') return {};
  k = line.find_first_not_of(" \t", k + 1);
  if (k == std::string::npos || line.compare(k, 7, "include") != 0) return {};
  k = line.find_first_not_of(" \t", k + 7);
  if (k == std::string::npos || line[k] != '"') return {};
  const std::size_t slash = line.find('/', k + 1);
  if (slash == std::string::npos) return {};
  const std::string folder = line.substr(k + 1, slash - k - 1);
  for (char c : folder)
    if (c < 'a' || c > 'z') return {};
  return folder;
}

// Each layer with everything below it, itself included.
Layers Reachable(const Layers& direct) {
  Layers all;
  for (const auto& [layer, _] : direct) {
    std::set<std::string> seen{layer};
    std::vector<std::string> todo{layer};
    while (!todo.empty()) {
      const std::string next = todo.back();
      todo.pop_back();
      auto it = direct.find(next);
      if (it == direct.end()) continue;
      for (const auto& dep : it->second)
        if (seen.insert(dep).second) todo.push_back(dep);
    }
    all[layer] = seen;
  }
  return all;
}

const fs::path Source = fs::path(ULVO_SOURCE_DIR) / "src";

// The names between backticks in a cell of a Markdown table: "`beams`,
// `arcs`" gives beams and arcs, "—" none.
std::set<std::string> QuotedNames(const std::string& cell) {
  std::set<std::string> names;
  for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
    const std::size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    names.insert(cell.substr(open + 1, close - open - 1));
    open = close;
  }
  return names;
}

// The README's layer table: a row per layer or pair of layers, "| `layer` |
// builds on | what it holds |", the layers it builds on written bare.
Layers ReadmeLayers(const fs::path& file) {
  Layers rows;
  std::ifstream in(file);
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("| layer | builds on |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("| `", 0) != 0) break;
    const std::size_t second = line.find('|', 1);
    const std::size_t third = line.find('|', second + 1);
    std::set<std::string> below;
    std::istringstream cell(line.substr(second + 1, third - second - 1));
    for (std::string name; std::getline(cell, name, ',');) {
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(' ') + 1);
      if (!name.empty() && name != "—") below.insert(name);
    }
    for (const std::string& layer : QuotedNames(line.substr(1, second - 1))) rows[layer] = below;
  }
  return rows;
}

TEST(Layers, TheTableHasNoCycleAndNamesOnlyItsFolders) {
  const Layers direct = ReadLayers(Source / "layers.txt");
  ASSERT_FALSE(direct.empty());
  const Layers all = Reachable(direct);
  for (const auto& [layer, deps] : direct) {
    EXPECT_TRUE(fs::is_directory(Source / layer)) << layer;
    for (const auto& dep : deps) {
      EXPECT_TRUE(direct.count(dep)) << layer << " builds on unknown " << dep;
      EXPECT_FALSE(all.at(dep).count(layer)) << layer << " and " << dep << " build on each other";
    }
  }
  for (const auto& folder : fs::directory_iterator(Source)) {
    if (folder.is_directory()) {
      EXPECT_TRUE(direct.count(folder.path().filename().string())) << folder.path();
    }
  }
}

TEST(Layers, TheReadmeTableIsTheTable) {
  EXPECT_EQ(ReadmeLayers(fs::path(ULVO_SOURCE_DIR) / "README.md"), ReadLayers(Source / "layers.txt"));
}

TEST(Layers, EveryIncludeGoesDownward) {
  const Layers all = Reachable(ReadLayers(Source / "layers.txt"));
  int checked = 0;
  for (const auto& f : fs::recursive_directory_iterator(Source)) {
    if (!f.is_regular_file()) continue;
    const std::string ext = f.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string layer = fs::relative(f.path(), Source).begin()->string();
    ASSERT_TRUE(all.count(layer)) << f.path();
    std::ifstream in(f.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::string folder = IncludedFolder(line);
      if (folder.empty()) continue;
      ++checked;
      EXPECT_TRUE(all.at(layer).count(folder))
          << fs::relative(f.path(), Source).string() << ":" << n << " includes from " << folder << ", above " << layer;
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
