#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/Translations.h"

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
  ulvo::InstallTurkishTranslations(app);
  // A document named on the command line (Qt has taken its own options out).
  const std::string startupPath = argc > 1 ? QString::fromLocal8Bit(argv[1]).toStdString() : std::string();

  ulvo::SplashWindow splash;
  std::unique_ptr<ulvo::MainWindow> window;
  QObject::connect(&splash, &ulvo::SplashWindow::finished, [&] {
    window = std::make_unique<ulvo::MainWindow>(startupPath);
    window->show();
    splash.close();
  });
  splash.show();
  return app.exec();
}
