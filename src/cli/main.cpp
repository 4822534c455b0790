// ulvo-cli: the score drawn without a window, for files, tests and scripts.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"

namespace {

// Printed whole on --help or -h; a wrong or missing command gets a one-line hint instead.
constexpr const char* Usage =
    "usage: ulvo-cli render [OPTIONS] (INPUT... | --text TEXT) -o OUT.EXT\n"
    "                [--format EXT] [--screen] [--dpi N] [--page N] [--usul] [--transpose N]\n"
    "                [--layout measure|slots] [--jobs N]\n"
    "       (EXT: pdf png svg ulv; birden çok girdi: -o KLASÖR/ --format EXT)\n"
    "       ulvo-cli trace  [OPTIONS] (FILE.ulv | --text TEXT) [--printer]\n"
    "       ulvo-cli type   [OPTIONS] [FILE.ulv | --text TEXT] [--save OUT.ulv] [--quiet]\n"
    "                -- KEY...\n"
    "       ulvo-cli check  FILE...   (süreleri ölçüyü tutmayan ölçüler)\n"
    "OPTIONS: --time B/U  --key LIST (e.g. #f,Bt)  --fixed-slope  --cursor N\n";

}  // namespace

// Picks the command by an exact, case-sensitive match of argv[1] and returns its result as the
// exit status. The whole argv is handed on, so RunTrace and RunType begin reading their own
// arguments at index 2.
int main(int argc, char** argv) {
  // With no arguments argv[1] is null, which strcmp must not be given.
  if (argc >= 2) {
    const char* command = argv[1];
    if (std::strcmp(command, "render") == 0) return ulvo::cli::RunRender(argc, argv);
    if (std::strcmp(command, "trace") == 0) return ulvo::cli::RunTrace(argc, argv);
    if (std::strcmp(command, "type") == 0) return ulvo::cli::RunType(argc, argv);
    if (std::strcmp(command, "check") == 0) return ulvo::cli::RunCheck(argc, argv);
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
      std::fputs(Usage, stdout);
      return 0;
    }
    ulvo::cli::ErrorLine(std::string("unknown command ") + command + " (render, trace, type or check; --help for more)");
    // Status 2 marks a command line without a known command; RunType, for one, returns 1 when its
    // save fails.
    return 2;
  }
  std::fprintf(stderr, "ulvo-cli: no command given (render, trace, type or check; --help for more)\n");
  return 2;
}
