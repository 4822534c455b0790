// The desktop program's command line: help and version, "--", the toolkit's
// options handed on, one file kept as the bytes it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace ulvo {
namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string> args;  // after the program's name
  Action action;
  std::vector<std::string> toolkit;  // after the program's name
  std::string file;
};

TEST(CommandLineTest, ReadsOptionsFilesAndTheEndOfOptions) {
  const Case cases[] = {
      {{}, Action::Run, {}, ""},
      {{"lied.ulv"}, Action::Run, {}, "lied.ulv"},
      {{"--help"}, Action::Help, {}, ""},
      {{"lied.ulv", "-h"}, Action::Help, {}, ""},
      {{"--version"}, Action::Version, {}, ""},
      {{"--", "--help"}, Action::Run, {}, "--help"},
      {{"--", "-reverse"}, Action::Run, {}, "-reverse"},
      {{"-reverse", "--", "-"}, Action::Run, {"-reverse"}, "-"},
      {{"-platform", "offscreen", "-style=x", "a.ulv"}, Action::Fail, {}, ""},
      {{"-platform", "offscreen", "--style", "Fusion", "a.ulv"}, Action::Run,
       {"-platform", "offscreen", "--style", "Fusion"}, "a.ulv"},
      {{"\xFE" "ark\xFD.ulv"}, Action::Run, {}, "\xFE" "ark\xFD.ulv"},
      {{"-bogus"}, Action::Fail, {}, ""},
      {{"-platform"}, Action::Fail, {}, ""},
      {{"a.ulv", "b.ulv"}, Action::Fail, {}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage = {"ulvo"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& a : storage) argv.push_back(a.data());
    const CommandLine line = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string what = storage.size() > 1 ? storage[1] + "…" : "(none)";
    EXPECT_EQ(line.action, c.action) << what;
    if (c.action == Action::Fail) {
      EXPECT_EQ(line.text.rfind("ulvo: ", 0), 0u) << line.text;
      continue;
    }
    if (c.action != Action::Run) {
      EXPECT_FALSE(line.text.empty());
      continue;
    }
    std::vector<std::string> toolkit;
    for (std::size_t k = 1; k < line.toolkitArgs.size(); ++k) toolkit.emplace_back(line.toolkitArgs[k]);
    EXPECT_EQ(line.toolkitArgs.at(0), argv[0]) << what;
    EXPECT_EQ(toolkit, c.toolkit) << what;
    EXPECT_EQ(line.file, c.file) << what;
  }
}

}  // namespace
}  // namespace ulvo
