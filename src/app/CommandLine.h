#pragma once
// The desktop program's command line, read before the application object is
// built: --help and --version answer at once, "--" ends the options, the
// toolkit's own options (-platform NAME, -reverse, ...) are handed on to it,
// and the score to open keeps the bytes the system gave for its name.
#include <string>
#include <vector>

namespace ulvo {

struct CommandLine {
  enum class Action { Run, Help, Version, Fail };
  Action action = Action::Run;
  std::vector<char*> toolkitArgs;  // the program's name and the toolkit's options, in order
  std::string file;                // the score to open, raw bytes; empty for none
  std::string text;                // what Help and Version print, or why it failed
};

CommandLine ReadCommandLine(int argc, char** argv);

}  // namespace ulvo
