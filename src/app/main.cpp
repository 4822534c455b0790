#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/ProcessSetUp.h"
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
  ulvo::CommandLine line = ulvo::ReadCommandLine(argc, argv);
  switch (line.action) {
    case ulvo::CommandLine::Action::Help:
    case ulvo::CommandLine::Action::Version:
      std::fputs(line.text.c_str(), stdout);
      return 0;
    case ulvo::CommandLine::Action::Fail:
      std::fputs(line.text.c_str(), stderr);
      return 2;
    case ulvo::CommandLine::Action::Run:
      break;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "ulvo: no display found (DISPLAY is not set); run it on a desktop, or under "
                 "a virtual one with: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  ulvo::IgnoreFileSizeSignal();
  // Qt sees only its own options; the file name stays as the system gave it.
  int toolkitArgc = static_cast<int>(line.toolkitArgs.size());
  line.toolkitArgs.push_back(nullptr);
  QApplication app(toolkitArgc, line.toolkitArgs.data());
  ulvo::InstallTurkishTranslations(app);
  const std::string startupPath = line.file;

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
