// Dosya → "Dışa aktar…": the score written by the chosen name's extension,
// each kind recognisable by its first bytes; a name of no kind is refused
// with a message and writes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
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

// A long WAV and many pages are written off the window's thread: the window
// goes on with its events, a progress dialog comes up, and its "Vazgeç"
// leaves no file behind and says nothing.
TEST(ExportWindowTest, ALongExportShowsItsProgressAndVazgecLeavesNoFile) {
  // Pages are written much faster than sound: the PNG piece is ten times as
  // long, so that it still runs past the dialog's delay on a fast machine.
  const struct {
    const char* name;
    int bars;
  } cases[] = {{"uzun.wav", 600}, {"uzun.png", 6000}};
  for (const auto& [name, bars] : cases) {
    std::u16string longPiece;
    for (int bar = 0; bar < bars; ++bar) longPiece += u"4S4L4T4d/";
    QTemporaryDir dir;
    MainWindow window;
    window.document().ScoreText = longPiece;
    window.document().Extension.PageLimit = false;
    QStringList messages;
    window.platform().runDialog = [&](QDialog& dialog) -> int {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (!files) return QDialog::Rejected;
      files->selectFile(dir.filePath(QString::fromUtf8(name)));
      return QDialog::Accepted;
    };
    int ticks = 0;
    QString button;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      ++ticks;
      auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
      if (!progress || !progress->isVisible() || !button.isEmpty()) return;
      auto* vazgec = progress->findChild<QPushButton*>();
      button = vazgec->text();
      vazgec->click();
    });
    watch.start(20);
    window.findChild<QAction*>(QStringLiteral("mnuDDisa"))->trigger();
    EXPECT_GT(ticks, 0) << name;  // the window went on with its events
    EXPECT_EQ(button, QStringLiteral("Vazgeç")) << name;
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << name;
    EXPECT_TRUE(messages.isEmpty()) << name << messages.join(u'\n').toStdString();
  }
}

}  // namespace
}  // namespace ulvo
