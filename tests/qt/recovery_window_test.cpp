// Nothing typed is lost when the editor dies: an editor is killed after
// typing into a score, and the next one offers, once its first document is
// begun, to restore the changes or throw them away. Saving and a normal close
// leave no copy behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "app/MainWindow.h"
#include "app/SignatureDialog.h"
#include "document/Recovery.h"
#include "score/Utf.h"

namespace ulvo {
namespace {

// Answers the signature dialog with its proposal, message boxes with answer
// (noting their texts), and file dialogs with path.
struct Answers {
  int answer = QMessageBox::Cancel;
  QString path;
  std::vector<QString> texts;
  void Attach(MainWindow& window) {
    window.platform().runDialog = [this](QDialog& dialog) -> int {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        texts.push_back(box->text());
        return answer;
      }
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->selectFile(path);
        return QDialog::Accepted;
      }
      if (auto* signatures = qobject_cast<SignatureDialog*>(&dialog)) {
        signatures->cmdTamam->click();
        return signatures->result();
      }
      return QDialog::Rejected;
    };
  }
};

void Trigger(MainWindow& window, const char* item) {
  window.findChild<QAction*>(QString::fromUtf8(item))->trigger();
}

// Run by the test below in a process of its own: opens the score it is given,
// types, prints the text once its recovery copy is written, and waits to be
// killed.
TEST(RecoveryChild, TypesAndWaitsToBeKilled) {
  const QByteArray file = qgetenv("ULVO_RECOVERY_CHILD_FILE");
  if (file.isEmpty()) GTEST_SKIP() << "started only by AKilledEditorsChangesComeBack";
  MainWindow window(file.toStdString());
  Answers answers;
  answers.Attach(window);
  window.show();
  window.FirstActivation();
  QTest::keyClicks(&window.picUlvo(), QString::fromUtf8(qgetenv("ULVO_RECOVERY_CHILD_KEYS")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.recovery().copy().Kept(); }, 20000));
  std::printf("text %s\n", U16ToUtf8(window.document().ScoreText).c_str());
  std::fflush(stdout);
  QTest::qWait(60000);
  FAIL() << "not killed";
}

class RecoveryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    folder = RecoveryFolder(qgetenv("XDG_DATA_HOME").constData(), nullptr);
  }
  std::size_t CopiesInFolder() const {
    return QDir(QString::fromStdString(folder)).entryList({QStringLiteral("*.ulv")}, QDir::Files).size();
  }

  QTemporaryDir dir;
  std::string folder;
};

TEST_F(RecoveryWindowTest, AKilledEditorsChangesComeBack) {
  const QString score = dir.filePath(QStringLiteral("lied.ulv"));
  {
    std::ofstream(score.toStdString(), std::ios::binary) << "-1 \r\n 3 \r\n 4 \r\n4S4L\r\n";
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ULVO_RECOVERY_CHILD_FILE"), score);
  env.insert(QStringLiteral("ULVO_RECOVERY_CHILD_KEYS"), QStringLiteral("T8d"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RecoveryChild.*")});
  QByteArray said;
  (void)QTest::qWaitFor([&] {
    while (child.canReadLine() && !said.startsWith("text ")) said = child.readLine().trimmed();
    return said.startsWith("text ") || child.state() == QProcess::NotRunning;
  }, 60000);
  ASSERT_TRUE(said.startsWith("text ")) << said.toStdString() << child.readAllStandardError().toStdString();
  const std::u16string typed = Utf8ToU16(said.mid(5).toStdString());
  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  child.waitForFinished();
  ASSERT_NE(typed, u"4S4L");

  // The next start begins its document as always, then offers the copy.
  MainWindow window;
  Answers answers;
  answers.Attach(window);
  QAction& kurtar = *window.findChild<QAction*>(QStringLiteral("mnuDKurtar"));
  EXPECT_FALSE(kurtar.isEnabled());
  window.show();
  window.FirstActivation();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ulvo 7 - isimsiz -"));
  EXPECT_TRUE(answers.texts.empty());
  ASSERT_TRUE(kurtar.isEnabled());
  // Offered by a bar over the page, the status line staying under it.
  EXPECT_TRUE(window.recoveryBar().isVisible());
  EXPECT_TRUE(window.statusBar()->isVisible());
  const QString line = window.recoveryBar().line().text();
  EXPECT_TRUE(line.contains(QStringLiteral("«%1»").arg(score))) << line.toStdString();
  EXPECT_TRUE(line.contains(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy")))) << line.toStdString();

  // Vazgeç keeps it; Geri yükle brings the changes back, still to be saved.
  answers.answer = QMessageBox::Cancel;
  Trigger(window, "mnuDKurtar");
  EXPECT_EQ(window.document().ScoreText, u"");
  answers.answer = QMessageBox::Yes;
  Trigger(window, "mnuDKurtar");
  ASSERT_EQ(answers.texts.size(), 2u);
  EXPECT_TRUE(answers.texts[1].contains(QStringLiteral("Geri yüklensin mi"))) << answers.texts[1].toStdString();
  EXPECT_EQ(window.document().ScoreText, typed);
  EXPECT_EQ(window.document().DocumentPath, score.toStdString());
  EXPECT_EQ(window.document().TimeSignature.Beats, 3);
  EXPECT_TRUE(window.document().Modified);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ulvo 7 - lied.ulv"));
  EXPECT_FALSE(kurtar.isEnabled());
  EXPECT_TRUE(FindLeftCopies(folder).empty());
  EXPECT_EQ(CopiesInFolder(), 1u);  // this run's own copy of the restored changes

  // Saving removes it; so does closing without saving, later.
  Trigger(window, "mnuDSakla");
  EXPECT_FALSE(window.document().Modified);
  EXPECT_EQ(CopiesInFolder(), 0u);
  QTest::keyClicks(&window.picUlvo(), QStringLiteral("S"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return CopiesInFolder() == 1; }, 20000));
  answers.answer = QMessageBox::No;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(CopiesInFolder(), 0u);
}

// The bar's two buttons: "At" throws the copy away, "Geri yükle" brings it
// back, still to be saved; either way the bar goes and the page stays.
TEST_F(RecoveryWindowTest, TheBarOverThePageRestoresOrThrowsAway) {
  const struct {
    bool restore;
    std::u16string text;
  } cases[] = {{false, u""}, {true, u"4S4L4T"}};
  for (const auto& c : cases) {
    // The copy of an unnamed score, as a run that died leaves it.
    QDir().mkpath(QString::fromStdString(folder));
    std::ofstream(folder + "/oturum-eski.ulv", std::ios::binary)
        << "ulvo kurtarma 1\n0\n\n-1 \r\n 4 \r\n 4 \r\n4S4L4T\r\n";
    MainWindow window;
    Answers answers;
    answers.Attach(window);
    window.show();
    window.FirstActivation();
    ASSERT_TRUE(window.recoveryBar().isVisible());
    EXPECT_TRUE(window.recoveryBar().line().text().contains(QStringLiteral("isimsiz bir nota")));
    EXPECT_EQ(window.recoveryBar().restore().text(), QStringLiteral("Geri yükle"));
    EXPECT_EQ(window.recoveryBar().discard().text(), QStringLiteral("At"));
    (c.restore ? window.recoveryBar().restore() : window.recoveryBar().discard()).click();
    EXPECT_EQ(window.document().ScoreText, c.text);
    EXPECT_EQ(window.document().Modified, c.restore);
    EXPECT_TRUE(answers.texts.empty());  // nothing asked: the page was untouched
    EXPECT_TRUE(FindLeftCopies(folder).empty());
    EXPECT_FALSE(window.recoveryBar().isVisible());
    EXPECT_TRUE(window.statusBar()->isVisible());
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("mnuDKurtar"))->isEnabled());
    answers.answer = QMessageBox::No;
    window.close();
  }
}

}  // namespace
}  // namespace ulvo
