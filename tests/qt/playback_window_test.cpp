// Playing the score in the editor window: F5 starts and stops, the cursor
// follows the note that sounds, the status line the verse that is sung, a player that cannot sound says why, and the
// instrument is kept between runs. FluidSynth's file driver stands in for a
// sound card.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "interchange/ScorePerformance.h"

namespace ulvo {
namespace {

// Types scores into a shown MainWindow, plays them, and waits in the event loop until the cursor,
// the status label or a message box shows what is expected. The fixture's dialog handler records
// the texts of message boxes and rejects whatever is run, so no test waits for a user. The player
// is created only by the first play, so a test hands over its PlayerSetup before that.
class PlaybackWindowTest : public ::testing::Test {
 protected:
  PlaybackWindowTest() {
    // Set before show and FirstActivation, so a dialog raised by either is already answered.
    window.platform().runDialog = [this](QDialog& dialog) -> int {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages.push_back(box->text());
        details.push_back(box->detailedText());
      }
      return QDialog::Rejected;
    };
    window.resize(800, 700);
    window.show();
    window.FirstActivation();
  }

  void PlayInto(const QString& fileName) {
    audio::PlayerSetup setup;
    setup.drivers = {"file"};
    setup.fileName = fileName.toStdString();
    setup.tailSeconds = 0.1;
    window.playback().SetPlayerSetup(setup);
  }
  void Type(const QString& keys) { QTest::keyClicks(&window.picUlvo(), keys); }
  // F5 is the shortcut of mnuGCal, so this and triggering that action do the same.
  void F5() { QTest::keyClick(&window.picUlvo(), Qt::Key_F5); }

  MainWindow window;
  QStringList messages;
  QStringList details;
  QTemporaryDir dir;
};

TEST_F(PlaybackWindowTest, F5PlaysFromTheStartWhenAtTheEndTheCursorFollowsAndF5Stops) {
  PlayInto(dir.filePath(QStringLiteral("out.raw")));
  Type(QStringLiteral("4S4L4T4S4L4T4S4L4T"));
  const int end = window.document().Length();
  ASSERT_EQ(window.document().CursorPos, end);
  EXPECT_EQ(window.playback().player(), nullptr);  // nothing loaded before the first play
  F5();
  ASSERT_NE(window.playback().player(), nullptr);
  // From the start: the cursor comes to the first note, then moves on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.document().CursorPos == 0; }, 10000)) << messages.join(u'\n').toStdString();
  // Cursor positions count characters: "4S" takes 0 and 1, so the second note begins at 2.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.document().CursorPos == 2; }, 10000));
  F5();
  EXPECT_FALSE(window.playback().Playing());
  // Playing turns false at once, but the player may need a moment to finish, so its State is read
  // only after this wait.
  EXPECT_TRUE(window.playback().player()->WaitUntilDone(std::chrono::seconds(2)));
  EXPECT_EQ(window.playback().player()->State(), audio::PlayerState::Stopped);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PlaybackWindowTest, PlaysFromTheNoteRightOfTheCursor) {
  PlayInto(dir.filePath(QStringLiteral("out.raw")));
  Type(QStringLiteral("4S4L4T4S"));
  window.editor().MoveCursorTo(4);
  window.findChild<QAction*>(QStringLiteral("mnuGCal"))->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.playback().player()->SoundingPosition() > 0; }, 10000));
  // Position 5 belongs to the note right of cursor 4, behind the four characters "4S4L"; a start
  // from the top would give a smaller number.
  EXPECT_EQ(window.playback().player()->SoundingPosition(), 5);  // "4T", never "4S" before the cursor
  F5();
}

TEST_F(PlaybackWindowTest, TheSecondTimeThroughARepeatShowsTheSecondVerse) {
  PlayInto(dir.filePath(QStringLiteral("out.raw")));
  // The braces repeat both notes, so four syllables are sung: a and b from Lyrics, then c and d
  // from Lyrics2. The label passes "b" without a wait for it.
  Type(QStringLiteral("{4S4L}"));
  window.document().Extension.Lyrics = u"a b";
  window.document().Extension.Lyrics2 = u"c d";
  auto* sung = window.findChild<QLabel*>(QStringLiteral("statusSung"));
  ASSERT_NE(sung, nullptr);
  EXPECT_FALSE(sung->isVisible());
  F5();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sung->text() == u"1. kıta: a"_qs; }, 10000)) << sung->text().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sung->text() == u"2. kıta: c"_qs; }, 10000)) << sung->text().toStdString();
  EXPECT_TRUE(sung->isVisible());
  F5();
  EXPECT_FALSE(sung->isVisible());
}

TEST_F(PlaybackWindowTest, AMachineWithoutSoundGetsAMessage) {
  audio::PlayerSetup setup;
  setup.drivers = {"no-such-driver"};
  window.playback().SetPlayerSetup(setup);
  Type(QStringLiteral("4S"));
  F5();
  // The failure need not have been reported by the time F5 returns, so the message is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 10000));
  // Case is ignored so that the phrase may also open the sentence with a capital.
  EXPECT_TRUE(messages.front().contains(u"ses aygıtı"_qs, Qt::CaseInsensitive)) << messages.front().toStdString();
  // Said in Turkish; FluidSynth's own English waits under "Ayrıntılar".
  EXPECT_FALSE(messages.front().contains(u"FluidSynth:"_qs)) << messages.front().toStdString();
  EXPECT_TRUE(details.front().startsWith(u"FluidSynth: "_qs)) << details.front().toStdString();
  EXPECT_FALSE(window.playback().Playing());
}

TEST_F(PlaybackWindowTest, TheInstrumentIsKeptBetweenRuns) {
  auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuGCalgi"));
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (QAction* entry : menu->actions()) captions << entry->text();
  EXPECT_EQ(captions, (QStringList{u"&Ney"_qs, u"&Keman"_qs, u"K&emençe"_qs, u"K&anun"_qs, u"&Ud"_qs,
                                  u"&Tanbur"_qs, u"&Piyano"_qs}));
  // Holds only while no instrument has been stored, so the settings must be empty when this test
  // starts.
  EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("ney"))->isChecked());  // the first run's choice
  menu->findChild<QAction*>(QStringLiteral("kanun"))->trigger();
  // The first window is still open here, so the choice has to be stored when the entry is
  // triggered, not when the window closes.
  MainWindow again;
  auto* kept = again.findChild<QMenu*>(QStringLiteral("mnuGCalgi"))->findChild<QAction*>(QStringLiteral("kanun"));
  EXPECT_TRUE(kept->isChecked());
  EXPECT_EQ(again.playback().Instrument(), u"kanun"_qs);
}

}  // namespace
}  // namespace ulvo
