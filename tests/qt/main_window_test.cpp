// The main window as the user meets it: the first document, typing into the
// page whichever control has the focus, and closing with unsaved changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstring>
#include <fstream>

#include "app/MainWindow.h"
#include "app/ProcessSetUp.h"
#include "app/SignatureDialog.h"
#include "app/SplashWindow.h"

namespace ulvo {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    window.platform().runDialog = [this](QDialog& dialog) -> int {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        questions.push_back(box->text());
        return answer;
      }
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->selectFile(chosenPath);
        return QDialog::Accepted;
      }
      if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(chosenPath);
        return QDialog::Accepted;
      }
      if (auto* signatures = qobject_cast<SignatureDialog*>(&dialog)) {
        signatures->cmdTamam->click();
        return signatures->result();
      }
      return QDialog::Rejected;
    };
    window.resize(800, 700);
    window.show();
    window.FirstActivation();
  }

  void Type(QWidget& widget, const QString& keys) { QTest::keyClicks(&widget, keys); }
  void Run(MainWindow& on, const char* item) { on.findChild<QAction*>(QString::fromUtf8(item))->trigger(); }

  MainWindow window;
  std::vector<QString> questions;
  int answer = QMessageBox::Cancel;
  QString chosenPath;  // what the file and print dialogs answer
};

TEST_F(MainWindowTest, FirstActivationBeginsOneUnnamedDocument) {
  EXPECT_TRUE(window.document().StartupDone);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ulvo 7 - isimsiz -"));
  window.document().ScoreText = u"4S";
  window.FirstActivation();  // a later activation begins nothing
  EXPECT_EQ(window.document().ScoreText, u"4S");
}

TEST_F(MainWindowTest, TypedKeysEditTheScoreAndRedrawThePage) {
  const QImage empty = window.canvas().image().copy();
  Type(window.picUlvo(), QStringLiteral("S8L"));
  EXPECT_EQ(window.document().ScoreText, u"8S8L");
  EXPECT_EQ(window.document().CursorPos, 4);
  EXPECT_NE(window.canvas().image(), empty);

  // Keys reach the editor also when the scroll bar has the focus, and the
  // bar does not move with the arrows.
  const int before = window.scrGezi().value();
  QTest::keyClick(&window.scrGezi(), Qt::Key_Backspace);
  QTest::keyClick(&window.scrGezi(), Qt::Key_Down);
  EXPECT_EQ(window.document().ScoreText, u"8S");
  EXPECT_EQ(window.scrGezi().value(), before);

  // Characters typed with Ctrl are shortcuts, not notes.
  QTest::keyClick(&window.picUlvo(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(window.document().ScoreText, u"8S");
  // Ctrl and Alt together are AltGr, which types characters.
  QTest::keyClick(&window.picUlvo(), '#', Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(window.document().ScoreText, u"8S#");
}

TEST_F(MainWindowTest, UndoAndRedoFromTheMenuAndANewDocumentForgetsThem) {
  Type(window.picUlvo(), QStringLiteral("SL"));
  Run(window, "mnuGeriAl");
  EXPECT_EQ(window.document().ScoreText, u"4S");
  Run(window, "mnuYinele");
  EXPECT_EQ(window.document().ScoreText, u"4S4L");

  answer = QMessageBox::No;  // do not save
  Run(window, "mnuDYeni");
  EXPECT_EQ(window.document().ScoreText, u"");
  Run(window, "mnuGeriAl");
  EXPECT_EQ(window.document().ScoreText, u"");
}

TEST_F(MainWindowTest, TheViewFollowsTheCaretDownThePage) {
  window.resize(800, 300);
  QApplication::processEvents();
  ASSERT_EQ(window.scrGezi().value(), 0);
  Type(window.picUlvo(), QString(45, QLatin1Char('S')));  // onto the second system
  EXPECT_EQ(window.scrGezi().value(), 1200);
  window.scroller().ScrollToTop();
}

TEST_F(MainWindowTest, SavedScoreReopensFromTheCommandLineAndPrints) {
  QTemporaryDir dir;
  Type(window.picUlvo(), QStringLiteral("(#F8SL)/BT"));
  const std::u16string typed = window.document().ScoreText;
  chosenPath = dir.filePath(QStringLiteral("ezgi"));  // saved as typed, no extension added
  Run(window, "mnuDIsim");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ulvo 7 - ezgi"));
  EXPECT_FALSE(window.document().Modified);

  MainWindow reopened(chosenPath.toStdString());
  reopened.platform().runDialog = window.platform().runDialog;
  reopened.FirstActivation();
  EXPECT_EQ(reopened.document().ScoreText, typed);
  EXPECT_EQ(reopened.windowTitle(), QStringLiteral("Ulvo 7 - ezgi"));

  chosenPath = dir.filePath(QStringLiteral("ezgi.pdf"));
  Run(reopened, "mnuDYaz");
  QFile pdf(chosenPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
  EXPECT_TRUE(questions.empty());
}

// A name in Windows-1254 bytes (not UTF-8) opens: the path keeps its bytes.
TEST_F(MainWindowTest, AScoreNamedInOtherBytesOpensFromTheCommandLine) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/\xFE" "ark\xFD.ulv";
  std::ofstream(path, std::ios::binary) << "-1 \r\n 3 \r\n 4 \r\n4S4L\r\n";
  MainWindow opened(path);
  opened.platform().runDialog = window.platform().runDialog;
  opened.FirstActivation();
  EXPECT_EQ(opened.document().ScoreText, u"4S4L");
  EXPECT_EQ(opened.document().DocumentPath, path);
  EXPECT_TRUE(questions.empty());
}

// Past a file size limit the save fails with a message; the window and the
// changes stay.
TEST_F(MainWindowTest, AFileSizeLimitFailsTheSaveButKeepsTheDocument) {
  IgnoreFileSizeSignal();
  QTemporaryDir dir;
  chosenPath = dir.filePath(QStringLiteral("long.ulv"));
  window.document().ScoreText = u"[" + std::u16string(3000, u'x') + u"\"";
  window.document().Modified = true;
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{1024, limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Run(window, "mnuDIsim");
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].contains(QString::fromUtf8(std::strerror(EFBIG)))) << questions[0].toStdString();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.document().Modified);
  EXPECT_FALSE(QFile::exists(chosenPath));
}

TEST(SplashTest, AClickEndsTheSplashOnceAndStopsItsTimer) {
  SplashWindow splash;
  EXPECT_EQ(splash.windowTitle(), QStringLiteral("Ulvo 1.0"));
  EXPECT_EQ(splash.Timer1().interval(), 5000);
  int finished = 0;
  QObject::connect(&splash, &SplashWindow::finished, [&] { ++finished; });
  splash.show();
  QTest::mouseClick(&splash, Qt::LeftButton);
  QTest::keyClick(&splash, Qt::Key_Space);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(splash.Timer1().isActive());
}

TEST_F(MainWindowTest, CancelInTheQuestionKeepsTheWindowAndTheDocument) {
  Type(window.picUlvo(), QStringLiteral("SL"));
  answer = QMessageBox::Cancel;
  EXPECT_FALSE(window.close());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], QStringLiteral("Degisiklikleri saklamak istiyor musunuz?"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.document().ScoreText, u"4S4L");
  EXPECT_TRUE(window.document().Modified);

  answer = QMessageBox::No;
  QTest::keyClick(&window.picUlvo(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ulvo
