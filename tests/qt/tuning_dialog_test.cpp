// The "Perdeler" window: a spin box per pair the score uses, the Ahenk by
// number or by name, "Tamam" storing them and "Vazgeç" storing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "app/MainWindow.h"
#include "app/TuningDialog.h"

namespace ulvo {
namespace {

TEST(TuningDialogTest, StoresTheKomasAndTheAhenkChosenByName) {
  MainWindow window;
  std::function<void(TuningDialog&)> use;
  int opened = 0;
  window.platform().runDialog = [&](QDialog& dialog) -> int {
    auto* tuning = qobject_cast<TuningDialog*>(&dialog);
    if (!tuning) return QDialog::Rejected;
    ++opened;
    use(*tuning);
    return tuning->result();
  };
  window.document().ScoreText = u"-4M#4F";
  const auto run = [&] { window.findChild<QAction*>(QStringLiteral("mnuBPerde"))->trigger(); };

  use = [](TuningDialog& d) {
    ASSERT_EQ(d.komas.size(), 2u);
    EXPECT_EQ(d.komas[1]->value(), 4);
    EXPECT_EQ(d.ahenkNames->currentText(), QStringLiteral("Yazıldığı gibi (La = 440 Hz)"));
    d.komas[1]->setValue(3);
    d.ahenkNames->setCurrentIndex(d.ahenkNames->findText(QStringLiteral("Bolahenk")));
    emit d.ahenkNames->activated(d.ahenkNames->currentIndex());
    EXPECT_EQ(d.ahenk->value(), -22);
    d.cmdTamam->click();
  };
  run();
  EXPECT_EQ(window.document().Extension.Koma, u"#F:+3");
  EXPECT_EQ(window.document().Extension.Ahenk, -22);
  EXPECT_TRUE(window.document().Modified);

  // Opened on the stored values; a number of no name shows no name; Vazgeç.
  use = [](TuningDialog& d) {
    EXPECT_EQ(d.komas[1]->value(), 3);
    EXPECT_EQ(d.ahenkNames->currentText(), QStringLiteral("Bolahenk"));
    d.ahenk->setValue(5);
    EXPECT_EQ(d.ahenkNames->currentIndex(), -1);
    d.cmdVazgec->click();
  };
  run();
  EXPECT_EQ(window.document().Extension.Ahenk, -22);
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace ulvo
