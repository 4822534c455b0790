// Düzen → Göçür…: the interval in komas or the karar's new degree; "Tamam"
// moves the notes and the key, "Vazgeç" nothing; what cannot be spelled is
// said in one message.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>

#include "app/MainWindow.h"
#include "app/TransposeDialog.h"
#include "score/Alphabets.h"

namespace ulvo {
namespace {

TEST(TransposeDialogTest, MovesByKomasOrToADegree) {
  MainWindow window;
  std::function<void(TransposeDialog&)> use;
  QStringList messages;
  window.platform().runDialog = [&](QDialog& dialog) -> int {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages << box->text();
      return QMessageBox::Ok;
    }
    auto* transpose = qobject_cast<TransposeDialog*>(&dialog);
    if (!transpose) return QDialog::Rejected;
    use(*transpose);
    return transpose->result();
  };
  Document& doc = window.document();
  doc.ScoreText = u"4S8L8T4d/2S!";
  doc.KeySignature.Last = 0;
  doc.KeySignature.Accidental[0] = PositionIn(u'-', AccidentalSymbols);
  doc.KeySignature.Pitch[0] = PositionIn(u'T', PitchLetters);
  doc.Modified = false;
  const auto run = [&] { window.findChild<QAction*>(QStringLiteral("mnuZGocur"))->trigger(); };

  // Vazgeç: nothing moves.
  use = [](TransposeDialog& d) {
    d.komas->setValue(9);
    d.cmdVazgec->click();
  };
  run();
  EXPECT_EQ(doc.ScoreText, u"4S8L8T4d/2S!");
  EXPECT_FALSE(doc.Modified);

  // The karar (Sol) to La: nine komas up, the key's Si to Do sharp.
  use = [](TransposeDialog& d) {
    d.degree->setCurrentIndex(d.degree->findData(static_cast<int>(u'L')));
    emit d.degree->activated(d.degree->currentIndex());
    EXPECT_EQ(d.komas->value(), 9);
    d.cmdTamam->click();
  };
  run();
  EXPECT_EQ(doc.ScoreText, u"4L8T8d4r/2L!");
  EXPECT_EQ(doc.KeySignature.Last, 0);
  EXPECT_EQ(doc.KeySignature.Pitch[0], PositionIn(u'd', PitchLetters));
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(messages.isEmpty());

  // One koma up twice: Sol plus two komas cannot be written; one message.
  doc.ScoreText = u"+4S";
  doc.KeySignature.Last = -1;
  use = [](TransposeDialog& d) {
    d.komas->setValue(1);
    d.cmdTamam->click();
  };
  run();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("1. ölçü"))) << messages[0].toStdString();
}

}  // namespace
}  // namespace ulvo
