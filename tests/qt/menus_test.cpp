// The menu bar: every item's caption, access letter and shortcut, in order,
// and the dialogs and windows the items open.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/QuickReference.h"
#include "app/SlopeDialog.h"

namespace ulvo {
namespace {

// Holds the menus of a freshly built MainWindow against a literal table, against each other and
// against the quick reference's text. Each test that needs a window builds its own, so nothing
// carries over between tests. Dialogs are caught by a handler put into the platform's runDialog
// before an item is triggered. Expected is one table row in UTF-8, where an empty caption marks a
// separator.
struct Expected {
  const char* menu;
  const char* name;
  const char* caption;
  const char* shortcut;
};

TEST(MenusTest, CaptionsAndShortcutsInOrder) {
  // Rows are compared by position, separators included, so an entry added, removed or moved in the
  // program needs the same change here.
  const Expected table[] = {
      {"&Dosya", "mnuDYeni", "Ye&ni", "Ctrl+N"},
      {"&Dosya", "mnuDAc", "&Aç", "Ctrl+A"},
      {"&Dosya", "mnuDSakla", "&Sakla", "Ctrl+S"},
      {"&Dosya", "mnuDIsim", "&isimlendirip Sakla", "Ctrl+I"},
      {"&Dosya", "mnuD_1", "", ""},  // separator
      {"&Dosya", "mnuDYaz", "&Yaz", "Ctrl+Y"},
      {"&Dosya", "mnuDDisa", "&Dışa aktar…", ""},
      {"&Dosya", "mnuDTamam", "&Tamam", "Ctrl+T"},
      {"&Dosya", "mnuDKurtar", "&Kurtar…", ""},
      {"&Dosya", "mnuDSon", "S&on açılanlar", ""},
      {"Dü&zen", "mnuGeriAl", "&Geri al", "Ctrl+Z"},
      {"Dü&zen", "mnuYinele", "&Yinele", "Ctrl+Shift+Z"},
      {"Dü&zen", "mnuZ_1", "", ""},  // separator
      {"Dü&zen", "mnuZKes", "&Kes", "Ctrl+X"},
      {"Dü&zen", "mnuZKopyala", "K&opyala", "Ctrl+C"},
      {"Dü&zen", "mnuZYapistir", "Ya&pıştır", "Ctrl+V"},
      {"Dü&zen", "mnuZ_2", "", ""},  // separator
      {"Dü&zen", "mnuZGocur", "Gö&çür…", ""},
      {"&Görünüm", "mnuGBuyut", "&Yakınlaştır", "Ctrl++"},
      {"&Görünüm", "mnuGKucult", "&Uzaklaştır", "Ctrl+-"},
      {"&Görünüm", "mnuGGercek", "&Gerçek boyut", "Ctrl+0"},
      {"&Görünüm", "mnuGGenislik", "&Sayfa genişliğine sığdır", ""},
      {"&Görünüm", "mnuGKod", "&Kod satırı", ""},
      {"&Görünüm", "mnuGOlcu", "Ölçüye göre &diz", ""},
      {"&Görünüm", "mnuGYeniOlcu", "Ye&ni notalar ölçüye göre", ""},
      {"&Görünüm", "mnuG_1", "", ""},  // separator
      {"&Görünüm", "mnuGCal", "Ç&al", "F5"},
      {"&Görünüm", "mnuGCalgi", "Ça&lgı", ""},
      {"&Görünüm", "mnuGUsul", "Usul &çal", ""},
      {"&Bicim/Veriler", "mnuBEgim", "&Egim", "Ctrl+E"},
      {"&Bicim/Veriler", "mnuBOlcu", "&Ölcü/donan.", "Ctrl+O"},
      {"&Bicim/Veriler", "mnuBUsul", "&Usul değişimi…", ""},
      {"&Bicim/Veriler", "mnuBBolum", "Bölüm &işareti…", ""},
      {"&Bicim/Veriler", "mnuB_1", "", ""},  // separator
      {"&Bicim/Veriler", "mnuBEser", "Eser &bilgileri", ""},
      {"&Bicim/Veriler", "mnuBGufte", "&Güfte", ""},
      {"&Bicim/Veriler", "mnuBSayfa", "&Sayfa sınırı", ""},
      {"&Bicim/Veriler", "mnuBPerde", "&Perdeler", ""},
      {"&Yardim", "mnuYYardim", "&Yardim", ""},
      {"&Yardim", "mnuYBilgi", "&Bilgi", ""},
  };
  MainWindow window;
  std::vector<std::pair<QString, QAction*>> items;  // menu title, item
  // Only the top level of each menu is flattened: an entry that opens a submenu counts as one
  // item.
  for (QAction* menu : window.menuBar()->actions())
    for (QAction* item : menu->menu()->actions()) items.emplace_back(menu->menu()->title(), item);
  // The loop below indexes the table by item number, so a differing count has to end the test
  // here.
  ASSERT_EQ(items.size(), std::size(table));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Expected& e = table[i];
    QAction* item = items[i].second;
    EXPECT_EQ(item->objectName(), QString::fromUtf8(e.name));
    EXPECT_EQ(items[i].first, QString::fromUtf8(e.menu)) << e.name;
    EXPECT_EQ(item->text(), QString::fromUtf8(e.caption)) << e.name;
    // For "" the first character is the terminating zero, so a separator is expected; for "&Yaz"
    // it is "&", so none is.
    EXPECT_EQ(item->isSeparator(), !*e.caption) << e.name;
    // An empty string makes an empty key sequence, so rows with "" also check that the entry has
    // no shortcut.
    EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromUtf8(e.shortcut))) << e.name;
  }
  // Within a menu no two items share an access letter.
  for (QAction* menu : window.menuBar()->actions()) {
    // Starts empty for each menu: "&Sakla" and "&Sayfa genişliğine sığdır" may both use "s"
    // because they stand in different menus.
    std::vector<QChar> letters;
    for (QAction* item : menu->menu()->actions()) {
      const QString text = item->text();
      const qsizetype amp = text.indexOf(QLatin1Char('&'));
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar letter = text[amp + 1].toLower();
      EXPECT_EQ(std::count(letters.begin(), letters.end(), letter), 0) << text.toStdString();
      letters.push_back(letter);
    }
  }
}

// The access letter of a caption: the character after the single "&".
QChar AccessLetter(const QString& caption) {
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  // "Gö&çür…" has at = 2 and gives "ç"; without "&", or with nothing after it, the result is a
  // null QChar, which the caller skips.
  return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

// Menus filled by several hands: within the bar and within every menu (and
// submenu) no two entries share an access letter, and the program's own Ctrl
// letters stay with the entries they belong to.
TEST(MenusTest, NoTwoEntriesOfAMenuShareAnAccessLetter) {
  MainWindow window;
  const auto check = [](const QString& where, const QList<QAction*>& entries) {
    std::map<QChar, QString> taken;
    for (QAction* entry : entries) {
      const QChar letter = AccessLetter(entry->text());
      if (letter.isNull()) continue;
      // emplace keeps the entry already there, so on a clash fresh is false and at names the first
      // holder of the letter.
      const auto [at, fresh] = taken.emplace(letter, entry->text());
      EXPECT_TRUE(fresh) << where.toStdString() << ": " << entry->text().toStdString() << " and "
                         << at->second.toStdString() << " share " << QString(letter).toStdString();
    }
  };
  check(QStringLiteral("menu bar"), window.menuBar()->actions());
  // Declared outside the loop, unlike the letters in check: a shortcut has to be unique over all
  // menus, not just within one.
  std::map<QKeySequence, QString> shortcuts;
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    check(menu->title(), menu->actions());
    for (QAction* entry : menu->actions())
      for (const QKeySequence& keys : entry->shortcuts()) {
        const auto [at, fresh] = shortcuts.emplace(keys, entry->objectName());
        EXPECT_TRUE(fresh) << keys.toString().toStdString() << ": " << entry->objectName().toStdString()
                           << " and " << at->second.toStdString();
      }
  }
}

TEST(MenusTest, ItemsOpenTheirDialogsAndWindows) {
  MainWindow window;
  std::vector<std::string> opened;
  // The handler never runs the dialog's own event loop, so trigger returns without waiting for a
  // user.
  window.platform().runDialog = [&](QDialog& dialog) {
    // The meta object gives the run-time class with its namespace, which needs Q_OBJECT in the
    // dialog's class; otherwise a base class would be named.
    opened.push_back(dialog.metaObject()->className());
    if (auto* about = qobject_cast<AboutDialog*>(&dialog)) {
      EXPECT_EQ(about->windowTitle(), QStringLiteral("Ulvo 1.0"));
      about->cmdTamam->click();
    }
    return dialog.result();
  };
  const auto trigger = [&](const char* name) {
    window.findChild<QAction*>(QString::fromUtf8(name))->trigger();
  };
  trigger("mnuBEgim");
  trigger("mnuYBilgi");
  trigger("mnuBEser");
  trigger("mnuBGufte");
  // Comparing the whole list also fails when an item opens no dialog, two of them, or the wrong
  // one.
  EXPECT_EQ(opened, (std::vector<std::string>{"ulvo::SlopeDialog", "ulvo::AboutDialog", "ulvo::PieceInfoDialog",
                                              "ulvo::LyricsDialog"}));

  // Without a help file beside the program the quick reference shows.
  window.help().SetUpHelp(QStringLiteral("/nonexistent"));
  trigger("mnuYYardim");
  ASSERT_NE(window.help().quickReference(), nullptr);
  EXPECT_TRUE(window.help().quickReference()->isVisible());
}

// The help keeps up with the menus: every shortcut an entry has is in it.
TEST(MenusTest, QuickReferenceNamesEveryMenuShortcut) {
  MainWindow window;
  const QString help = QuickReferenceHtml();
  for (QMenu* menu : window.findChildren<QMenu*>())
    for (QAction* entry : menu->actions()) {
      // Portable text reads "Ctrl+Shift+Z" on every platform, whereas native text would differ on
      // macOS and miss the help's wording.
      const QString keys = entry->shortcut().toString(QKeySequence::PortableText);
      if (keys.isEmpty()) continue;
      EXPECT_TRUE(help.contains(keys)) << keys.toStdString() << " of " << entry->objectName().toStdString();
    }
  // No entry in the table above has F1, so the loop would not look for it.
  EXPECT_TRUE(help.contains(QStringLiteral("F1")));
}

TEST(MenusTest, QuickReferenceListsEveryCodeCharacter) {
  // The characters of all sections go into one string, so moving a row to another section does not
  // matter. The check runs one way: a listed character outside the alphabets does not fail.
  std::u16string listed;
  for (const ReferenceSection& section : QuickReferenceSections())
    for (const ReferenceRow& row : section.rows) listed += row.character;
  for (std::u16string_view alphabet :
       {PitchLetters, DurationDigits, BarSymbols, AccidentalSymbols, GroupSymbols, SignSymbols,
        std::u16string_view(u"@?.'\\")})
    for (char16_t c : alphabet) EXPECT_NE(listed.find(c), std::u16string::npos) << char(c);
}

}  // namespace
}  // namespace ulvo
