// The editor window as a musician uses it beyond typing: the keys back on the
// page after a menu, zoom, the mouse and the wheel, selection and the
// clipboard, the status line, the recent files, Qt's texts in Turkish, and a
// window that fits the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "app/MainWindow.h"
#include "app/QuickReference.h"
#include "app/SignatureDialog.h"
#include "app/Translations.h"
#include "app/WindowFit.h"
#include "app/Zoom.h"
#include "score/Utf.h"

namespace ulvo {
namespace {

class EditorWindowTest : public ::testing::Test {
 protected:
  EditorWindowTest() {
    window.platform().runDialog = [this](QDialog& dialog) -> int {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages.push_back(box->text());
        box->adjustSize();
        messageWidths.push_back(box->width());
        return QMessageBox::No;
      }
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        filters = files->nameFilters();
        selectedFilter = files->selectedNameFilter();
        files->selectFile(chosenPath);
        return QDialog::Accepted;
      }
      if (auto* signatures = qobject_cast<SignatureDialog*>(&dialog)) {
        signatures->cmdTamam->click();
        return signatures->result();
      }
      return QDialog::Rejected;
    };
    window.resize(820, 700);
    window.show();
    window.FirstActivation();
    QApplication::processEvents();
  }

  void Type(const QString& keys) { QTest::keyClicks(&window.picUlvo(), keys); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window.picUlvo(), key, modifiers);
  }
  QAction& Item(const char* name) { return *window.findChild<QAction*>(QString::fromUtf8(name)); }
  std::string Text() { return U16ToUtf8(window.document().ScoreText); }
  void Glide() {
    while (window.scroller().timGezi().isActive()) window.scroller().ScrollGlide();
  }
  // The pixel of the page at (x, y) twips as the screen shows it.
  QColor Shown(float x, float y) {
    const QImage grab = window.picUlvo().grab().toImage();
    const QPointF p = QPointF(x, y) * window.canvas().pixelsPerTwip();
    return grab.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
  }

  MainWindow window;
  std::vector<QString> messages;
  std::vector<int> messageWidths;
  QStringList filters;
  QString selectedFilter;
  QString chosenPath;
};

TEST_F(EditorWindowTest, KeysComeBackToThePageWhenAMenuClosesFromTheKeyboard) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.picUlvo().setFocus();
  Key(Qt::Key_D, Qt::AltModifier);
  QApplication::processEvents();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Escape);
  QTest::qWait(20);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("S"));
  Key(Qt::Key_Left);
  EXPECT_EQ(Text(), "4S");
  EXPECT_EQ(window.document().CursorPos, 0);
}

TEST_F(EditorWindowTest, ArrowKeysLeaveThePageAsTheyFoundItAfterAGlide) {
  // A bracket text after the cursor draws its system's staff again after
  // the caret; the view glides to the second system.
  window.resize(820, 300);
  QApplication::processEvents();
  Type(QString(45, QLatin1Char('S')));
  Type(QStringLiteral("[a\""));
  Glide();
  for (int k = 0; k < 3; ++k) Key(Qt::Key_Left);
  const QImage before = window.canvas().Composed();
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  Glide();
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(window.canvas().Composed(), before);
}

TEST_F(EditorWindowTest, ZoomDrawsThePageAtAnotherScaleWithinItsRange) {
  Type(QStringLiteral("S8L"));
  const QSize actual = window.canvas().image().size();
  Item("mnuGBuyut").trigger();
  EXPECT_EQ(window.zoom(), 110);
  Item("mnuGGercek").trigger();
  window.SetZoom(200);
  // Twice as many pixels, drawn afresh: no bitmap stretched.
  EXPECT_NEAR(window.canvas().image().width(), 2 * actual.width(), 1);
  EXPECT_EQ(window.picUlvo().size(), window.canvas().image().size());
  EXPECT_EQ(window.status().zoom().text(), QStringLiteral("%200"));
  for (int k = 0; k < 20; ++k) Item("mnuGBuyut").trigger();
  EXPECT_EQ(window.zoom(), 300);
  for (int k = 0; k < 20; ++k) Item("mnuGKucult").trigger();
  EXPECT_EQ(window.zoom(), 50);
  Item("mnuGGercek").trigger();
  EXPECT_EQ(window.canvas().image().size(), actual);
  EXPECT_EQ(Text(), "8S8L");

  // Wider than the viewport: the page scrolls sideways.
  window.SetZoom(300);
  QApplication::processEvents();
  EXPECT_FALSE(window.sideways().isHidden());
  window.sideways().setValue(window.sideways().maximum());
  EXPECT_EQ(window.picUlvo().x(), -window.sideways().maximum());
  window.FitToWidth();
  EXPECT_LE(window.picUlvo().width(), window.viewport().width());
  EXPECT_GT(window.picUlvo().width(), window.viewport().width() * 0.9);

  // Maximised, the page takes the room; back again, its zoom comes back.
  window.SetZoom(90);
  window.showMaximized();
  QTest::qWait(50);
  EXPECT_EQ(window.zoom(), zoom::FittingWidth(window.viewport().width(), actual.width()));
  EXPECT_GT(window.zoom(), 90);
  window.showNormal();
  QTest::qWait(50);
  EXPECT_EQ(window.zoom(), 90);
}

TEST(ZoomSteps, StepAndFitWithinTheRange) {
  EXPECT_EQ(zoom::Larger(100), 110);
  EXPECT_EQ(zoom::Larger(104), 110);
  EXPECT_EQ(zoom::Larger(300), 300);
  EXPECT_EQ(zoom::Smaller(100), 90);
  EXPECT_EQ(zoom::Smaller(104), 100);
  EXPECT_EQ(zoom::Smaller(50), 50);
  EXPECT_EQ(zoom::FittingWidth(1550, 775), 200);
  EXPECT_EQ(zoom::FittingWidth(10000, 775), 300);
  EXPECT_EQ(zoom::FittingWidth(100, 775), 50);
}

TEST_F(EditorWindowTest, AClickPutsTheCursorAtTheNearestTokenAndADragSelects) {
  Type(QStringLiteral("SLTd"));
  const float ppt = static_cast<float>(window.canvas().pixelsPerTwip() / window.canvas().devicePixelRatio());
  const auto at = [&](float x, float y) { return QPoint(static_cast<int>(x * ppt), static_cast<int>(y * ppt)); };
  // On the second note's head (slot at x 1680) toward its right.
  QTest::mouseClick(&window.picUlvo(), Qt::LeftButton, {}, at(1760, 1980));
  EXPECT_EQ(window.document().CursorPos, 4);
  EXPECT_EQ(window.layout().caret.CaretX, 1680);
  QTest::mouseClick(&window.picUlvo(), Qt::LeftButton, Qt::ShiftModifier, at(1300, 1980));
  ASSERT_TRUE(window.editor().Selection());
  EXPECT_EQ(window.editor().SelectedText(), u"4S4L");
  // The band shows behind the notes on the screen, never in the page image.
  EXPECT_NE(Shown(1500, 1700), QColor(Qt::white));
  EXPECT_EQ(window.canvas().image().pixelColor((QPointF(1500, 1700) * window.canvas().pixelsPerTwip()).toPoint()),
            QColor(Qt::white));
  QTest::mousePress(&window.picUlvo(), Qt::LeftButton, {}, at(2300, 1980));
  QMouseEvent drag(QEvent::MouseMove, at(1640, 1980), window.picUlvo().mapToGlobal(at(1640, 1980)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window.picUlvo(), &drag);
  QTest::mouseRelease(&window.picUlvo(), Qt::LeftButton, {}, at(1640, 1980));
  EXPECT_EQ(window.editor().SelectedText(), u"4L4T4d");
}

TEST_F(EditorWindowTest, WheelAndPageKeysMoveTheViewWithTheGlide) {
  window.resize(820, 400);
  QApplication::processEvents();
  QWheelEvent down(QPointF(100, 100), window.viewport().mapToGlobal(QPoint(100, 100)), {}, QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&window.picUlvo(), &down);
  EXPECT_EQ(window.scrGezi().value(), 1200);
  EXPECT_TRUE(window.scroller().timGezi().isActive());
  Glide();
  window.scroller().ScrollToTop();

  Type(QString(200, QLatin1Char('S')));  // five systems
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(window.document().CursorPos, 0);
  EXPECT_EQ(window.scrGezi().value(), 0);
  Key(Qt::Key_PageDown);
  const int systems = static_cast<int>(window.scroller().ClientHeight() / 1200) - 1;
  ASSERT_GE(systems, 1);
  EXPECT_EQ(window.document().CursorPos, 80 * systems);
  EXPECT_EQ(window.scrGezi().value(), 1200 * systems);
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(window.document().CursorPos, 400);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(window.document().CursorPos, 400 - 80 * systems);
}

TEST_F(EditorWindowTest, SelectionAndClipboardFromTheKeysAndTheMenu) {
  Type(QStringLiteral("SL8T/"));
  EXPECT_FALSE(Item("mnuZKes").isEnabled());
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_TRUE(Item("mnuZKes").isEnabled());
  Item("mnuZKopyala").trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("8T/"));
  Item("mnuZKes").trigger();
  EXPECT_EQ(Text(), "4S8L");
  Key(Qt::Key_Left);
  Item("mnuZYapistir").trigger();
  EXPECT_EQ(Text(), "4S8T/8L");
  Item("mnuGeriAl").trigger();
  EXPECT_EQ(Text(), "4S8L");

  QGuiApplication::clipboard()->setText(QStringLiteral("merhaba"));
  Item("mnuZYapistir").trigger();
  EXPECT_EQ(Text(), "4S8L");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("Hiçbir şey değişmedi")));
}

TEST_F(EditorWindowTest, StatusLineTellsTheValueThePageAndWhyAKeyWasRefused) {
  EXPECT_EQ(window.status().duration().text(), QStringLiteral("Süre: dörtlük"));
  EXPECT_EQ(window.status().page().text(), QStringLiteral("Sayfa 1"));
  Type(QStringLiteral("S8"));
  EXPECT_EQ(window.status().duration().text(), QStringLiteral("Süre: sekizlik"));
  Type(QStringLiteral("/8"));
  EXPECT_EQ(window.status().reason().text(),
            QStringLiteral("Burada süre yazılamaz: önünde nota ya da sus yok"));
  Key(Qt::Key_Left);
  EXPECT_EQ(window.status().reason().text(), QString());
  EXPECT_EQ(window.status().duration().text(), QStringLiteral("Süre: sekizlik"));
}

TEST_F(EditorWindowTest, UndoAndRedoAreGreyWithNothingToTakeBackOrRedo) {
  window.findChild<QMenu*>(QStringLiteral("mnuDuzen"))->aboutToShow();
  EXPECT_FALSE(Item("mnuGeriAl").isEnabled());
  EXPECT_FALSE(Item("mnuYinele").isEnabled());
  Type(QStringLiteral("S"));
  EXPECT_TRUE(Item("mnuGeriAl").isEnabled());
  Item("mnuGeriAl").trigger();
  EXPECT_FALSE(Item("mnuGeriAl").isEnabled());
  EXPECT_TRUE(Item("mnuYinele").isEnabled());
}

TEST_F(EditorWindowTest, OpenOffersAllFilesAndRecentFilesComeBackOrGo) {
  QTemporaryDir dir;
  // With no recent file the entry is grey; the first save brings it to life
  // in this run, not only after a restart.
  for (const QString& path : window.recentFiles().Paths()) window.recentFiles().Remove(path);
  window.findChild<QMenu*>(QStringLiteral("mnuDSon"))->aboutToShow();
  EXPECT_FALSE(Item("mnuDSon").isEnabled());
  Type(QStringLiteral("SL"));
  chosenPath = dir.filePath(QStringLiteral("makam1"));
  Item("mnuDIsim").trigger();
  ASSERT_TRUE(QFile::exists(chosenPath));  // the name exactly as typed
  EXPECT_TRUE(Item("mnuDSon").isEnabled());
  EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("mnuDSon"))->isEnabled());
  Item("mnuDAc").trigger();
  EXPECT_EQ(filters, (QStringList{QStringLiteral("Ulvo (*.ulv)"),
                                  QStringLiteral("Desteklenen tüm dosyalar (*.ulv *.musicxml *.xml *.mxl *.mu2)"),
                                  QStringLiteral("MusicXML (*.musicxml *.xml *.mxl)"),
                                  QStringLiteral("Olay dosyası (*.mu2)"), QStringLiteral("Tüm dosyalar (*)")}));
  EXPECT_EQ(selectedFilter, QStringLiteral("Ulvo (*.ulv)"));

  // Kept in the settings: a second window lists it first.
  MainWindow second;
  EXPECT_EQ(second.recentFiles().Paths().value(0), chosenPath);
  QMenu* recent = second.findChild<QMenu*>(QStringLiteral("mnuDSon"));
  recent->aboutToShow();
  ASSERT_FALSE(recent->actions().isEmpty());
  EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 makam1"));

  // Chosen when it is gone: a message, and it leaves the list.
  window.document().Modified = false;
  QFile::remove(chosenPath);
  QMenu* mine = window.findChild<QMenu*>(QStringLiteral("mnuDSon"));
  mine->aboutToShow();
  mine->actions()[0]->trigger();
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().contains(chosenPath));
  EXPECT_FALSE(window.recentFiles().Paths().contains(chosenPath));
}

TEST_F(EditorWindowTest, MessageBoxesAreWideEnoughForTheirCaption) {
  window.platform().Message("Ölçü 1 yanlis");
  ASSERT_EQ(messageWidths.size(), 1u);
  EXPECT_GE(messageWidths[0], 360);
}

TEST(Translations, QtsOwnButtonsSpeakTurkish) {
  QTranslator* turkish = InstallTurkishTranslations(*qApp);
  ASSERT_NE(turkish, nullptr);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Ulvo"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Evet"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Hayır"));
  // The type column of the file dialogs: no English "Folder".
  QTemporaryDir dir;
  QFile(dir.filePath(QStringLiteral("lied.ulv"))).open(QIODevice::WriteOnly);
  const QFileIconProvider kinds;
  EXPECT_EQ(kinds.type(QFileInfo(dir.path())), QStringLiteral("Klasör"));
  EXPECT_FALSE(kinds.type(QFileInfo(dir.filePath(QStringLiteral("lied.ulv")))).contains(QStringLiteral("File")));
  QCoreApplication::removeTranslator(turkish);
  QCoreApplication::removeTranslator(qApp->findChild<QTranslator*>(QStringLiteral("fileKinds")));
  QLocale::setDefault(QLocale::c());
}

TEST(WindowFit, NeverLargerThanTheScreenLessTheFrame) {
  const QMargins frame(4, 30, 4, 4);
  EXPECT_EQ(FitWindow({792, 1014}, {1280, 1024}, frame), QSize(792, 990));  // too tall by its frame
  EXPECT_EQ(FitWindow({792, 507}, {640, 512}, frame), QSize(632, 478));     // scale 2 on 1280 x 1024
  EXPECT_EQ(FitWindow({792, 700}, {1920, 1080}, frame), QSize(792, 700));
  EXPECT_EQ(KeepInside(QRect(500, 400, 800, 700), QRect(0, 0, 1280, 1024)), QPoint(480, 324));
  EXPECT_EQ(KeepInside(QRect(-20, 10, 800, 700), QRect(0, 0, 1280, 1024)), QPoint(0, 10));
  // A logo on a screen too low for it: smaller, its shape kept.
  EXPECT_EQ(FitKeepingShape({480, 452}, {640, 260}, frame), QSize(240, 226));
  EXPECT_EQ(FitKeepingShape({480, 452}, {1280, 1024}, frame), QSize(480, 452));
}

TEST(MainWindowOnScreen, TheWindowFitsTheAvailableArea) {
  MainWindow window;
  window.platform().runDialog = [](QDialog&) { return int(QDialog::Rejected); };
  window.show();
  QApplication::processEvents();
  const QRect available = window.screen()->availableGeometry();
  EXPECT_LE(window.frameGeometry().width(), available.width());
  EXPECT_LE(window.frameGeometry().height(), available.height());
}

// Görünüm → "Kod satırı": the text around the caret under the page, the
// token at the caret marked, following every key; kept for the next run.
TEST_F(EditorWindowTest, TheCodeLineShowsWhatTheKeysTyped) {
  EXPECT_FALSE(window.codeLine().isVisible());
  Item("mnuGKod").trigger();
  ASSERT_TRUE(window.codeLine().isVisible());
  Type(QStringLiteral("SL8"));
  const auto shown = [&] { return QTextDocumentFragment::fromHtml(window.codeLine().text()).toPlainText(); };
  EXPECT_EQ(shown(), QStringLiteral("4S8L|"));
  EXPECT_TRUE(window.codeLine().text().contains(QStringLiteral("<b>8L</b>")));
  Key(Qt::Key_Left);
  EXPECT_EQ(shown(), QStringLiteral("4S|8L"));
  MainWindow next;
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuGKod"))->isChecked());
  Item("mnuGKod").trigger();
  EXPECT_FALSE(window.codeLine().isVisible());
}

// Görünüm → "Ölçüye göre diz": the document's layout turned over, checked
// while on, the change noted as unsaved.
TEST_F(EditorWindowTest, TheMeasureLayoutIsTheDocumentsChoice) {
  QAction& item = Item("mnuGOlcu");
  EXPECT_FALSE(item.isChecked());
  Type(QStringLiteral("SLTd"));
  item.trigger();
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(window.document().Extension.MeasureLayout);
  EXPECT_TRUE(window.document().Modified);
  Key(Qt::Key_Left);  // the caret where the measure layout places it
  EXPECT_EQ(window.document().CursorPos, 6);
  item.trigger();
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(window.document().Extension.MeasureLayout);
}

// Görünüm → "Yeni notalar ölçüye göre": the layout of every new document
// from now on, kept for the next run; off, a new document is in slots.
TEST_F(EditorWindowTest, NewDocumentsTakeTheLayoutTheUserChose) {
  QAction& chosen = Item("mnuGYeniOlcu");
  ASSERT_FALSE(chosen.isChecked());
  EXPECT_FALSE(window.document().Extension.MeasureLayout);
  chosen.trigger();
  Item("mnuDYeni").trigger();
  EXPECT_TRUE(window.document().Extension.MeasureLayout);
  EXPECT_TRUE(Item("mnuGOlcu").isChecked());
  EXPECT_FALSE(window.document().Modified);
  MainWindow next;
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuGYeniOlcu"))->isChecked());
  chosen.trigger();
  Item("mnuDYeni").trigger();
  EXPECT_FALSE(window.document().Extension.MeasureLayout);
}

TEST(CodeLine, TheStretchAroundTheCursor) {
  const struct {
    std::u16string_view text;
    int cursor;
    const char* shown;  // before [token] after, "<" and ">" where more lies beyond
  } cases[] = {
      {u"", 0, "[]"},
      {u"4S4L", 0, "[4S]4L"},
      {u"4S4L", 2, "[4S]4L"},
      {u"4S4L/", 4, "4S[4L]/"},
      {u"4S[ab\"]/", 6, "4S[[ab\"]]/"},  // a bracket with its text is one token
      {u"4S4L4T4d4r", 6, "<4L[4T]4d>"},
  };
  for (const auto& c : cases) {
    const CodeWindow w = CodeAround(c.text, c.cursor, 2);
    const std::u16string shown = (w.cutBefore ? u"<" : u"") + w.before + u"[" + w.token + u"]" + w.after +
                                 (w.cutAfter ? u">" : u"");
    EXPECT_EQ(U16ToUtf8(shown), c.shown) << U16ToUtf8(std::u16string(c.text)) << " " << c.cursor;
  }
}

// The help teaches the rule as the keys work: its bar typed key by key gives
// the texts it shows; it names the instruments' General MIDI sounds, fits
// the screen and closes with Esc.
TEST_F(EditorWindowTest, TheHelpsWorkedExampleIsWhatTypingDoes) {
  for (const TypedKey& step : WorkedExample()) {
    Type(QString(QChar(step.key)));
    EXPECT_EQ(Text(), U16ToUtf8(std::u16string(step.text))) << char(step.key);
  }
  const QString help = QuickReferenceHtml();
  for (const char* named : {"Kemençe", "Fiddle", "Tanbur", "Sitar"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(named))) << named;
  window.help().SetUpHelp(QStringLiteral("/nonexistent"));
  window.help().ShowHelp();
  QTextBrowser* shown = window.help().quickReference();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->isVisible());
  const QRect available = shown->screen()->availableGeometry();
  EXPECT_LE(shown->frameGeometry().height(), available.height());
  QTest::keyClick(shown, Qt::Key_Escape);
  EXPECT_FALSE(shown->isVisible());
}

}  // namespace
}  // namespace ulvo
