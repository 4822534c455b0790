// The main window as the user meets it: the first document, typing into the
// page whichever control has the focus, and closing with unsaved changes.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

#include "app/MainWindow.h"
#include "app/SignatureDialog.h"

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

  MainWindow window;
  std::vector<QString> questions;
  int answer = QMessageBox::Cancel;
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
