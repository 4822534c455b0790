// The piece's dialogs as windows ("Eser bilgileri", "Güfte") and the page
// limit's check mark in the main window: what confirming, cancelling and a
// refused value do, and that the values travel through saving and opening.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/LyricsDialog.h"
#include "app/MainWindow.h"
#include "app/PieceInfoDialog.h"
#include "app/SignatureDialog.h"

namespace ulvo {
namespace {

// Fills in the piece's dialogs with set texts, key presses and clicks, then looks at the Document
// behind them. A form is built on the document and the platform, opened, and only then handed to
// its dialog; confirming writes to doc.Extension. MessagePlatform records the texts of refusals so
// that they can be counted and read. The last test instead drives a whole MainWindow and a
// temporary file, with a runDialog handler answering for the user.
struct MessagePlatform : Platform {
  std::vector<std::string> messages;
  void Message(std::string_view text) override { messages.emplace_back(text); }
};

// GoogleTest builds a new fixture for each test, so neither changes to doc nor recorded messages
// carry over.
class PieceDialogs : public ::testing::Test {
 protected:
  PieceDialogs() { doc.Extension.Title = u"Aldanma"; }
  Document doc;
  MessagePlatform platform;
};

TEST_F(PieceDialogs, EserBilgileriStoresOnTamamAndStaysOpenOnAWrongField) {
  PieceInfoForm form(doc, platform);
  form.Open();
  PieceInfoDialog dialog(form);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Eser bilgileri"));
  EXPECT_EQ(dialog.txtEser[PieceInfoForm::Title]->text(), QStringLiteral("Aldanma"));
  EXPECT_EQ(dialog.txtEser[PieceInfoForm::Tempo]->text(), QStringLiteral("80"));
  EXPECT_TRUE(dialog.cmdTamam->isDefault());

  dialog.txtEser[PieceInfoForm::Makam]->setText(QStringLiteral("Uşşak"));
  dialog.txtEser[PieceInfoForm::Tempo]->setText(QStringLiteral("500"));
  // Return in a line edit clicks the default button, so this confirms the dialog; 500 lies outside
  // 20 to 400 and is refused.
  QTest::keyClick(dialog.txtEser[PieceInfoForm::Tempo], Qt::Key_Return);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "Tempo 20 ile 400 arasında bir tam sayı olmalı.");
  EXPECT_TRUE(dialog.isVisible());
  // The Makam text was valid, yet one wrong field keeps all of them from being stored.
  EXPECT_EQ(doc.Extension.Makam, u"");

  dialog.txtEser[PieceInfoForm::Tempo]->setText(QStringLiteral("132"));
  // With 132 in range, the Makam text typed before the refusal is stored as well, so a refusal
  // must leave the fields as they are.
  QTest::keyClick(dialog.txtEser[PieceInfoForm::Makam], Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(doc.Extension.Makam, u"Uşşak");
  EXPECT_EQ(doc.Extension.Tempo, 132);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(PieceDialogs, GufteRefusesWhatTheFileCannotHoldAndVazgecStoresNothing) {
  LyricsForm form(doc, platform);
  form.Open();
  {
    LyricsDialog dialog(form);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Güfte"));
    // U+266B has no place in Windows-1254, so this text is refused, while the Turkish letters of
    // the next one can be encoded.
    dialog.txtGufte->setText(QStringLiteral("Al-dan-ma \u266B"));
    dialog.cmdTamam->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("Windows-1254"), std::string::npos);
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtGufte->setText(QStringLiteral("Al-dan-ma dün-ya-nın"));
    dialog.cmdTamam->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(doc.Extension.Lyrics, u"Al-dan-ma dün-ya-nın");
  }
  // The confirmed store may have set the flag; cleared here, it shows at the end whether
  // cancelling touched the document.
  doc.Modified = false;
  form.Open();
  LyricsDialog dialog(form);
  dialog.show();
  dialog.txtGufte->setText(QStringLiteral("başka"));
  dialog.cmdVazgec->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(doc.Extension.Lyrics, u"Al-dan-ma dün-ya-nın");
  EXPECT_FALSE(doc.Modified);
}

TEST_F(PieceDialogs, GufteShowsAndStoresEveryVerse) {
  doc.Extension.Lyrics3 = u"üç";
  LyricsForm form(doc, platform);
  form.Open();
  LyricsDialog dialog(form);
  dialog.show();
  // The array begins with the second verse: index 0 is Lyrics2 and index 1 is Lyrics3, while the
  // first verse has txtGufte.
  EXPECT_EQ(dialog.txtKitalar[1]->text(), QStringLiteral("üç"));
  dialog.txtKitalar[0]->setText(QStringLiteral("i-ki"));
  dialog.cmdTamam->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(doc.Extension.Lyrics2, u"i-ki");
  EXPECT_EQ(doc.Extension.Lyrics3, u"üç");
  EXPECT_TRUE(doc.Modified);
}

TEST(PageLimitItem, TheCheckMarkFollowsTheDocumentThroughSaveOpenAndNew) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("eser.ulv"));
  MainWindow window;
  window.platform().runDialog = [&](QDialog& dialog) -> int {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      // Saving and opening both come through here, so the file written by mnuDIsim is the one
      // mnuDAc reads back.
      files->selectFile(path);
      return QDialog::Accepted;
    }
    if (auto* signatures = qobject_cast<SignatureDialog*>(&dialog)) {
      signatures->cmdTamam->click();
      return signatures->result();
    }
    if (qobject_cast<QMessageBox*>(&dialog)) return QMessageBox::No;  // do not save
    return QDialog::Rejected;
  };
  window.show();
  window.FirstActivation();
  QAction* limit = window.findChild<QAction*>(QStringLiteral("mnuBSayfa"));
  ASSERT_TRUE(limit->isCheckable());
  EXPECT_TRUE(limit->isChecked());

  limit->trigger();
  EXPECT_FALSE(limit->isChecked());
  EXPECT_FALSE(window.document().Extension.PageLimit);
  EXPECT_TRUE(window.document().Modified);
  window.findChild<QAction*>(QStringLiteral("mnuDIsim"))->trigger();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // Only the end of the file is compared, so the score text before the extension block does not
  // matter.
  EXPECT_TRUE(saved.readAll().endsWith("\r\nUlvo-Ek 1\r\nSayfa=serbest\r\n"));

  // A new document has the limit on, so the unchecked mark seen after opening can only come from
  // the file.
  window.findChild<QAction*>(QStringLiteral("mnuDYeni"))->trigger();
  EXPECT_TRUE(limit->isChecked());
  window.findChild<QAction*>(QStringLiteral("mnuDAc"))->trigger();
  EXPECT_FALSE(limit->isChecked());
  // Opening moved the check mark, but that must not count as an edit; only the user's trigger
  // does.
  EXPECT_FALSE(window.document().Modified);
  limit->trigger();  // back on: nothing needs a second page
  EXPECT_TRUE(limit->isChecked());
  EXPECT_TRUE(window.document().Modified);
}

}  // namespace
}  // namespace ulvo
