// Qt tests need a QApplication before any widget or font is made. They keep
// out of the user's own folders: the data, configuration and cache folders
// are a temporary one, unless a test that started this one chose them.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QTemporaryDir folders;
  if (qgetenv("ULVO_TEST_FOLDERS").isEmpty()) {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
      qputenv(name, (folders.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit());
    qputenv("ULVO_TEST_FOLDERS", folders.path().toLocal8Bit());
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
