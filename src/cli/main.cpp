// ulvo-cli: the score drawn without a window, for files, tests and scripts.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Commands.h"

namespace {

constexpr const char* Usage =
    "usage: ulvo-cli render [OPTIONS] (FILE.ulv | --text TEXT) -o OUT.(pdf|svg|png)\n"
    "                [--screen] [--dpi N]\n"
    "       ulvo-cli trace  [OPTIONS] (FILE.ulv | --text TEXT) [--printer]\n"
    "       ulvo-cli type   [OPTIONS] [FILE.ulv | --text TEXT] [--save OUT.ulv] [--quiet]\n"
    "                -- KEY...\n"
    "OPTIONS: --time B/U  --key LIST (e.g. #f,Bt)  --fixed-slope  --cursor N\n";

// render draws with Qt: it runs ulvo-cli-render from this program's own
// folder with the same arguments, so that trace and type never load Qt.
int RunRenderProgram(char** argv) {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    std::fprintf(stderr, "ulvo-cli: cannot find its own folder to run ulvo-cli-render\n");
    return 2;
  }
  std::string path(self, static_cast<std::size_t>(n));
  path = path.substr(0, path.rfind('/') + 1) + "ulvo-cli-render";
  ::execv(path.c_str(), argv);
  std::fprintf(stderr, "ulvo-cli: cannot run %s: %s\n", path.c_str(), std::strerror(errno));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    const char* command = argv[1];
    if (std::strcmp(command, "render") == 0) return RunRenderProgram(argv);
    if (std::strcmp(command, "trace") == 0) return ulvo::cli::RunTrace(argc, argv);
    if (std::strcmp(command, "type") == 0) return ulvo::cli::RunType(argc, argv);
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
      std::fputs(Usage, stdout);
      return 0;
    }
    std::fprintf(stderr, "ulvo-cli: unknown command %s (render, trace or type; --help for more)\n", command);
    return 2;
  }
  std::fprintf(stderr, "ulvo-cli: no command given (render, trace or type; --help for more)\n");
  return 2;
}
