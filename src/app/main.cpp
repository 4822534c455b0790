#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/MainWindow.h"

namespace {

// Without a display Qt would abort with a long backtrace: say it in one line.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "ulvo: no display found (DISPLAY is not set); run it on a desktop, or under "
                 "a virtual one with: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  ulvo::MainWindow window;
  window.show();
  return app.exec();
}
