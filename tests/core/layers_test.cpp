// The folders of src/ are layers (src/layers.txt): every #include "folder/..."
// must name the file's own folder or one it builds on, directly or through
// others. The shared include root alone would let an upward include compile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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
  const std::regex entry(R"(^([a-z]+):(.*)$)");
  std::smatch m;
  while (std::getline(in, line)) {
    if (!std::regex_match(line, m, entry)) continue;
    std::istringstream below(m[2].str());
    auto& deps = direct[m[1].str()];
    for (std::string dep; below >> dep;) deps.insert(dep);
  }
  return direct;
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

TEST(Layers, EveryIncludeGoesDownward) {
  const Layers all = Reachable(ReadLayers(Source / "layers.txt"));
  const std::regex include(R"(^\s*#\s*include\s*"([a-z]+)/)");
  int checked = 0;
  for (const auto& f : fs::recursive_directory_iterator(Source)) {
    if (!f.is_regular_file()) continue;
    const std::string ext = f.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string layer = fs::relative(f.path(), Source).begin()->string();
    ASSERT_TRUE(all.count(layer)) << f.path();
    std::ifstream in(f.path());
    std::string line;
    std::smatch m;
    for (int n = 1; std::getline(in, line); ++n) {
      if (!std::regex_search(line, m, include)) continue;
      ++checked;
      EXPECT_TRUE(all.at(layer).count(m[1].str()))
          << fs::relative(f.path(), Source).string() << ":" << n << " includes from " << m[1].str() << ", above "
          << layer;
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
