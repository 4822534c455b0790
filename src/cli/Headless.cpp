#include "cli/Headless.h"

#include <cstdio>

namespace ulvo::cli {

namespace {

// Qt's own notes (a missing runtime folder and the like) are not the tool's
// output: only its serious errors are passed on, as one line each.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "ulvo-cli: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

HeadlessGui::HeadlessGui(char* program) : argv_{program, nullptr} {
  qInstallMessageHandler(QtMessages);
  // Its own platform whatever the environment names: a desktop's platform
  // without its display would abort the run, and no other draws differently.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

}  // namespace ulvo::cli
