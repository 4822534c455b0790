// The time and key signature dialog and the beam slope dialog as windows:
// their fields, buttons and what confirming, cancelling and closing store.
#include <gtest/gtest.h>

#include <QTest>

#include "app/SignatureDialog.h"
#include "app/SlopeDialog.h"

namespace ulvo {
namespace {

struct MessagePlatform : Platform {
  std::vector<std::string> messages;
  void Message(std::string_view text) override { messages.emplace_back(text); }
};

class SignatureDialogTest : public ::testing::Test {
 protected:
  SignatureDialogTest() { doc.KeySignature = {0, {7}, {11}}; }  // "bT"

  // A dialog on the screen, as it opens on the signatures in force.
  std::unique_ptr<SignatureDialog> Open() {
    form.Open();
    auto dialog = std::make_unique<SignatureDialog>(form);
    dialog->show();
    return dialog;
  }

  Document doc;
  MessagePlatform platform;
  SignatureForm form{doc, platform};
};

TEST_F(SignatureDialogTest, ShowsTheSignaturesInCentredBoxes) {
  const auto shown = Open();
  SignatureDialog& dialog = *shown;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ölcü ve donanim"));
  EXPECT_EQ(dialog.txtOlcu[0]->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog.txtOlcu[1]->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog.txtDonanim[0]->text(), QStringLiteral("bT"));
  EXPECT_EQ(dialog.txtDonanim[1]->text(), QString());
  EXPECT_EQ(dialog.txtDonanim[6]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_TRUE(dialog.cmdTamam->isDefault());
  EXPECT_EQ(dialog.cmdTamam->text(), QStringLiteral("&Tamam"));
}

TEST_F(SignatureDialogTest, EnterChecksTheFieldsAndStaysOpenOnAMessage) {
  const struct {
    int box;  // 0, 1: time boxes; 2..8: key boxes
    const char* text;
    const char* message;
  } wrong[] = {
      {0, "100", "Ölçü 1 yanlis"},
      {1, "", "Ölçü 2 yanlis"},
      {2, "f#", "Donanim 1,1 yanlis"},
      {3, "#", "Donanim 2,2 yanlis"},
  };
  for (const auto& c : wrong) {
    const auto shown = Open();
    SignatureDialog& fresh = *shown;
    QLineEdit* box = c.box < 2 ? fresh.txtOlcu[c.box] : fresh.txtDonanim[c.box - 2];
    box->setText(QString::fromUtf8(c.text));
    if (c.box == 3) fresh.txtDonanim[0]->setText(QStringLiteral("#f"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_FALSE(platform.messages.empty()) << c.text;
    EXPECT_EQ(platform.messages.back(), c.message);
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(doc.KeySignature.Last, 0);  // nothing stored
  }

  const auto shown = Open();
  SignatureDialog& dialog = *shown;
  dialog.txtOlcu[0]->setText(QStringLiteral("9"));
  dialog.txtOlcu[1]->setText(QStringLiteral("8"));
  dialog.txtDonanim[1]->setText(QStringLiteral("#f"));
  QTest::keyClick(dialog.txtDonanim[1], Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{9, 8}));
  EXPECT_EQ(doc.KeySignature.Last, 1);
}

TEST_F(SignatureDialogTest, ClosingTheWindowStoresNothing) {
  const auto shown = Open();
  SignatureDialog& dialog = *shown;
  dialog.txtOlcu[0]->setText(QStringLiteral("3"));
  dialog.close();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(doc.TimeSignature, (TimeSignature{4, 4}));
  EXPECT_TRUE(platform.messages.empty());
}

// F1 in the dialog explains the boxes with key entries and the messages.
TEST_F(SignatureDialogTest, F1ShowsKeyExamplesAndWhatTheMessagesMean) {
  const auto shown = Open();
  SignatureDialog& dialog = *shown;
  dialog.activateWindow();
  QTest::keyClick(dialog.txtDonanim[0], Qt::Key_F1);
  ASSERT_NE(dialog.help(), nullptr);
  EXPECT_TRUE(dialog.help()->isVisible());
  const QString text = dialog.help()->text();
  for (const char* part : {"-T", "#F", "Ölçü 1 yanlis", "Donanim 3,1 yanlis", "Donanim 3,2 yanlis"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  EXPECT_TRUE(dialog.isVisible());  // the dialog stays for the entry
}

TEST(SlopeDialogTest, TamamKeepsTheChoiceVazgecAndEscapeDoNot) {
  bool fixed = false;
  {
    SlopeForm form(fixed);
    SlopeDialog dialog(form);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Deger Cizgilerinin Egimi"));
    EXPECT_EQ(dialog.fraEgim->title(), QStringLiteral("Egim"));
    EXPECT_EQ(dialog.optEgim[0]->text(), QStringLiteral("&Sabit"));
    EXPECT_EQ(dialog.optEgim[1]->text(), QStringLiteral("&Degisken"));
    EXPECT_TRUE(dialog.optEgim[1]->isChecked());  // variable is the slope in force
    EXPECT_TRUE(dialog.cmdTamam->isDefault());
    dialog.show();
    dialog.optEgim[0]->click();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(fixed);
  }
  {
    SlopeForm form(fixed);
    SlopeDialog dialog(form);
    EXPECT_TRUE(dialog.optEgim[0]->isChecked());
    dialog.show();
    dialog.optEgim[1]->click();
    dialog.cmdVazgec->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(fixed);
  }
  {
    SlopeForm form(fixed);
    SlopeDialog dialog(form);
    dialog.show();
    dialog.optEgim[1]->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(fixed);
  }
}

}  // namespace
}  // namespace ulvo
