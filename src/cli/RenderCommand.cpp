// ulvo-cli render: the kinds that need no drawing with Qt (SVG pages, .ulv
// files) are written here; for PDF and PNG pages and the screen image the
// whole run goes to ulvo-cli-render, the Qt program beside this one, so
// that ulvo-cli itself never loads Qt.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "cli/Commands.h"
#include "cli/RenderRun.h"

namespace ulvo::cli {

namespace {

// Runs ulvo-cli-render from this program's own folder with the same
// arguments; returns only when it cannot be started.
int RunQtProgram(char** argv) {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    ErrorLine("cannot find its own folder to run ulvo-cli-render");
    return 2;
  }
  std::string path(self, static_cast<std::size_t>(n));
  path = path.substr(0, path.rfind('/') + 1) + "ulvo-cli-render";
  ::execv(path.c_str(), argv);
  ErrorLine("cannot run " + path + ": " + std::strerror(errno));
  return 2;
}

}  // namespace

int RunRender(int argc, char** argv) {
  return Guarded([&] {
    const RenderRequest request = ParseRenderRequest(argc, argv);
    if (NeedsQt(request)) return RunQtProgram(argv);
    return RenderAll(request, request.format->write);
  });
}

}  // namespace ulvo::cli
