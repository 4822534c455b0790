// Dosya → "Dışa aktar…": the score written by the chosen name's extension,
// each kind recognisable by its first bytes; a name of no kind is refused
// with a message and writes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/MainWindow.h"

namespace ulvo {
namespace {

TEST(ExportWindowTest, WritesTheKindTheExtensionNames) {
  struct Case {
    const char* name;
    QByteArray start;  // empty: refused, no file
  };
  const Case cases[] = {
      {"nota.pdf", "%PDF"},         {"nota.SVG", "<?xml"},      {"nota.png", "\x89PNG"},
      {"nota.mid", "MThd"},         {"nota.wav", "RIFF"},       {"nota.txt", ""},
  };
  QTemporaryDir dir;
  MainWindow window;
  window.document().ScoreText = u"4S4L-4T";
  QString chosen;
  QStringList messages;
  window.platform().runDialog = [&](QDialog& dialog) -> int {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files) return QDialog::Rejected;
    files->selectFile(chosen);
    return QDialog::Accepted;
  };
  for (const Case& c : cases) {
    chosen = dir.filePath(QString::fromUtf8(c.name));
    messages.clear();
    window.findChild<QAction*>(QStringLiteral("mnuDDisa"))->trigger();
    QFile file(chosen);
    if (c.start.isEmpty()) {
      EXPECT_FALSE(file.exists()) << c.name;
      EXPECT_EQ(messages.size(), 1) << c.name;
      continue;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name << " " << messages.join(u'\n').toStdString();
    EXPECT_TRUE(file.read(c.start.size()) == c.start) << c.name;
    EXPECT_TRUE(messages.isEmpty()) << c.name;
  }
  EXPECT_FALSE(window.document().Modified);
}

}  // namespace
}  // namespace ulvo
