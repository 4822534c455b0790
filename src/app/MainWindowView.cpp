// The main window's view of the page: the status line, clicks and drags that
// put the cursor, the wheel, the keys that move the view, the zoom, F1, the
// state of the menu entries, the clipboard and the recent files.
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "app/MainWindow.h"
#include "app/Twips.h"
#include "app/WindowFit.h"
#include "app/Zoom.h"
#include "audio/Instruments.h"
#include "commands/DocumentCommands.h"
#include "commands/OpenScore.h"
#include "edit/PagePoints.h"
#include "interchange/DocumentMusic.h"
#include "score/NoteDuration.h"
#include "walk/DrawScore.h"
#include "walk/LayOut.h"

namespace ulvo {

namespace {

const QString CodeLineKey = QStringLiteral("gorunum/kodSatiri");
const QString NewByMeasureKey = QStringLiteral("gorunum/yeniNotalarOlcuyeGore");
constexpr std::string_view MissingFile = "Bu dosya artık yok; son açılanlar listesinden çıkarıldı:\n";

QAction* Item(QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromUtf8(name));
}

}  // namespace

void MainWindow::SetUpView() {
  status_ = std::make_unique<StatusLine>(*statusBar());
  connect(picUlvo_, &CanvasWidget::pagePressed, this, &MainWindow::PressPage);
  connect(picUlvo_, &CanvasWidget::pageDragged, this, &MainWindow::DragPage);
  picUlvo_->selectionBands = [this]() -> std::vector<Band> {
    const std::optional<Editor::Range> range = editor_->Selection();
    if (!range) return {};
    std::vector<Caret> places = layout_->walk.CaretPlaces;
    if (static_cast<int>(places.size()) != doc_.Length() + 1) places = LayOut(doc_, layout_->options).walk.CaretPlaces;
    return SelectionBands(doc_, places, range->from, range->to);
  };
  // The wheel over the page or over the viewport around it.
  viewport_->installEventFilter(this);
  picUlvo_->installEventFilter(this);

  // F1 opens the help, as the Yardim entry does.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { layout_->platform.ShowHelp(); });

  // Ctrl++ also as Ctrl+= where "=" shares the key of "+".
  if (QAction* larger = Item(*this, "mnuGBuyut"))
    larger->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});

  for (QAction* entry : menuBar()->actions()) {
    QMenu* menu = entry->menu();
    if (!menu) continue;
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshView(); });
    // A menu closed from the keyboard (Escape) leaves the menu bar holding
    // the keys without a highlight: they go back to the page.
    connect(menu, &QMenu::aboutToHide, this, [this] {
      QTimer::singleShot(0, this, [this] {
        if (!QApplication::activePopupWidget() && menuBar()->hasFocus()) picUlvo_->setFocus(Qt::OtherFocusReason);
      });
    });
  }
  // "Son açılanlar" opens the list of the recent files.
  if (QAction* entry = Item(*this, "mnuDSon")) {
    auto* recent = new QMenu(this);
    recent->setObjectName(QStringLiteral("mnuDSon"));
    entry->setMenu(recent);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(*recent); });
    FillRecentMenu(*recent);
  }
  if (QAction* entry = Item(*this, "mnuGCalgi")) {
    auto* instruments = new QMenu(this);
    instruments->setObjectName(QStringLiteral("mnuGCalgi"));
    entry->setMenu(instruments);
    FillInstrumentMenu(*instruments);
  }
  if (QAction* usul = Item(*this, "mnuGUsul")) usul->setChecked(playback_->Usul());
  picUlvo_->warningBands = [this] { return barBands_; };
  status_->ShowZoom(zoom_);
  // "Kod satırı" as the user left it.
  if (QAction* code = Item(*this, "mnuGKod")) {
    code->setChecked(settings_.value(CodeLineKey, false).toBool());
    codeLine_->setVisible(code->isChecked());
  }
  if (QAction* byMeasure = Item(*this, "mnuGYeniOlcu"))
    byMeasure->setChecked(settings_.value(NewByMeasureKey, false).toBool());
}

bool MainWindow::NewInChosenLayout(Layout& L) {
  return NewDocument(L, settings_.value(NewByMeasureKey, false).toBool());
}

std::function<void()> MainWindow::ViewCommand(std::string_view name) {
  if (name == "mnuZKes") return [this] { Cut(); };
  if (name == "mnuZKopyala") return [this] { Copy(); };
  if (name == "mnuZYapistir") return [this] { Paste(); };
  if (name == "mnuGBuyut") return [this] { SetZoom(zoom::Larger(zoom_)); };
  if (name == "mnuGKucult") return [this] { SetZoom(zoom::Smaller(zoom_)); };
  if (name == "mnuGGercek") return [this] { SetZoom(zoom::Actual); };
  if (name == "mnuGGenislik") return [this] { FitToWidth(); };
  if (name == "mnuGKod")
    return [this] {
      const bool shown = Item(*this, "mnuGKod")->isChecked();
      settings_.setValue(CodeLineKey, shown);
      codeLine_->setVisible(shown);
      RefreshView();
    };
  if (name == "mnuGYeniOlcu")
    return [this] { settings_.setValue(NewByMeasureKey, Item(*this, "mnuGYeniOlcu")->isChecked()); };
  if (name == "mnuGUsul")
    return [this] {
      if (QAction* usul = Item(*this, "mnuGUsul")) playback_->SetUsul(usul->isChecked());
    };
  return {};
}

void MainWindow::RefreshView() {
  if (codeLine_->isVisibleTo(this)) codeLine_->Show(doc_.ScoreText, doc_.CursorPos);
  status_->ShowDuration(NoteDurationAtCursor(doc_));
  status_->ShowPage(layout_->caret.Page, canvas_->Pages());
  status_->ShowZoom(zoom_);
  const bool selected = editor_->Selection().has_value();
  const std::pair<const char*, bool> states[] = {
      {"mnuGeriAl", editor_->CanUndo()}, {"mnuYinele", editor_->CanRedo()},
      {"mnuZKes", selected},             {"mnuZKopyala", selected},
  };
  for (const auto& [name, enabled] : states)
    if (QAction* action = Item(*this, name)) action->setEnabled(enabled);
  // A file opened or saved joins the recent files.
  if (!doc_.DocumentPath.empty() && !doc_.Modified && doc_.DocumentPath != notedPath_) {
    notedPath_ = doc_.DocumentPath;
    recent_.Add(QString::fromStdString(notedPath_));
    // The entry, greyed while the list was empty, opens at once.
    if (auto* recent = findChild<QMenu*>(QStringLiteral("mnuDSon"))) FillRecentMenu(*recent);
  }
}

void MainWindow::CheckBars() {
  const std::vector<music::Measure>& bad = barCheck_.Findings(doc_);
  barBands_.clear();
  if (bad.empty()) {
    status_->ShowBarCheck({});
    return;
  }
  std::string text = music::BarFindingText(bad.front());
  if (bad.size() > 1) text += " (ve " + std::to_string(bad.size() - 1) + " ölçü daha)";
  status_->ShowBarCheck(text);
  std::vector<Caret> places = layout_->walk.CaretPlaces;
  if (static_cast<int>(places.size()) != doc_.Length() + 1) places = LayOut(doc_, layout_->options).walk.CaretPlaces;
  for (const music::Measure& m : bad)
    for (const Band& b : SelectionBands(doc_, places, m.first - 1, m.last)) barBands_.push_back(b);
}

bool MainWindow::ViewKey(const QKeyEvent& event) {
  const auto modifiers = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  const int key = event.key();
  if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && modifiers == Qt::NoModifier) {
    // A screenful: the systems the viewport shows, less one that stays.
    const int systems = std::max(1, static_cast<int>(scroller_->ClientHeight() / PageScroller::SystemHeight) - 1);
    const int direction = key == Qt::Key_PageUp ? -1 : 1;
    const int before = scrGezi_->value();
    const int moved = editor_->MoveBySystems(direction * systems);
    if (moved > 0)
      scrGezi_->setValue(std::clamp(before + direction * moved * PageScroller::SystemHeight, 0, scrGezi_->maximum()));
    return true;
  }
  if (key == Qt::Key_F5 && modifiers == Qt::NoModifier) {  // as "Çal", when the key reaches the window
    TogglePlayback();
    return true;
  }
  if ((key == Qt::Key_Home || key == Qt::Key_End) && modifiers == Qt::ControlModifier) {
    editor_->MoveCursorTo(key == Qt::Key_Home ? 0 : doc_.Length());
    scroller_->BringIntoView(page::PageTop(layout_->caret.Page) + layout_->caret.CaretY);
    return true;
  }
  return false;
}

void MainWindow::PressPage(QPointF twips, bool extend) {
  status_->ShowReason({});
  dragPlaces_ = LayOut(doc_, layout_->options).walk.CaretPlaces;
  editor_->MoveCursorTo(NearestTokenBoundary(doc_, dragPlaces_, static_cast<float>(twips.x()),
                                             static_cast<float>(twips.y())),
                        extend);
  ShowPage();
}

void MainWindow::DragPage(QPointF twips) {
  if (static_cast<int>(dragPlaces_.size()) != doc_.Length() + 1 || doc_.BracketTextEntry) return;
  const int p = NearestTokenBoundary(doc_, dragPlaces_, static_cast<float>(twips.x()), static_cast<float>(twips.y()));
  if (p == doc_.CursorPos) return;
  editor_->MoveCursorTo(p, true);
  ShowPage();
}

void MainWindow::Wheel(const QWheelEvent& event) {
  const QPoint delta = event.angleDelta();
  if (event.modifiers() & Qt::ControlModifier) {
    if (delta.y() != 0) SetZoom(delta.y() > 0 ? zoom::Larger(zoom_) : zoom::Smaller(zoom_));
    return;
  }
  const bool sideways = delta.x() != 0 || (event.modifiers() & Qt::ShiftModifier);
  if (sideways) {
    const int d = delta.x() != 0 ? delta.x() : delta.y();
    sideways_->setValue(sideways_->value() - d);
    return;
  }
  // One notch (120) is one system, with the same glide as the scroll bar.
  scroller_->ScrollBy(-delta.y() * PageScroller::SystemHeight / 120);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == viewport_ || watched == picUlvo_) && event->type() == QEvent::Wheel) {
    Wheel(*static_cast<QWheelEvent*>(event));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SetZoom(int percent) {
  zoom_ = std::clamp(percent, zoom::Smallest, zoom::Largest);
  const double ppt = PixelsPerTwip(this);
  canvas_->SetScale(ppt * TwipsPerInch * zoom_ / 100.0, canvas_->devicePixelRatio());
  picUlvo_->FitImage();
  scroller_->SetPixelsPerTwip(ppt * zoom_ / 100.0);
  DrawScore(*layout_);
  ShowPage();
}

void MainWindow::FitToWidth() {
  const double pagePixels = page::CanvasWidth * PixelsPerTwip(this);
  const int fitting = zoom::FittingWidth(viewport_->width(), pagePixels);
  if (fitting != zoom_) SetZoom(fitting);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    // Maximised, the page takes the room: its zoom follows the width.
    if (isMaximized() && !fitWidth_) {
      fitWidth_ = true;
      zoomBeforeMaximised_ = zoom_;
      QTimer::singleShot(0, this, [this] { FitToWidth(); });
    } else if (!isMaximized() && fitWidth_) {
      fitWidth_ = false;
      QTimer::singleShot(0, this, [this] { SetZoom(zoomBeforeMaximised_); });
    }
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (fitWidth_) QTimer::singleShot(0, this, [this] { FitToWidth(); });
}

void MainWindow::KeepOnScreen() {
  const QScreen* screen = this->screen();
  if (!screen || isMaximized() || isFullScreen()) return;
  const QRect available = screen->availableGeometry();
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  const QSize fitted = FitWindow(size(), available.size(), frame);
  if (fitted != size()) resize(fitted);
  move(KeepInside(frameGeometry(), available));
}

void MainWindow::Copy() {
  const std::u16string text = editor_->SelectedText();
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void MainWindow::Cut() {
  const std::u16string text = editor_->Cut();
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
  ShowPage();
}

void MainWindow::Paste() {
  editor_->Paste(QGuiApplication::clipboard()->text().toStdU16String());
  ShowPage();
}

void MainWindow::FillInstrumentMenu(QMenu& menu) {
  auto* group = new QActionGroup(&menu);
  const QString chosen = playback_->Instrument();
  QString usedLetters;  // each entry's access letter is the first of its name no earlier entry took
  for (const audio::Instrument& instrument : audio::Instruments()) {
    const QString id = QString::fromUtf8(instrument.id.data(), static_cast<qsizetype>(instrument.id.size()));
    QString caption = QString::fromUtf8(instrument.name.data(), static_cast<qsizetype>(instrument.name.size()));
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (usedLetters.contains(caption[i].toLower())) continue;
      usedLetters += caption[i].toLower();
      caption.insert(i, QLatin1Char('&'));
      break;
    }
    QAction* entry = menu.addAction(caption);
    entry->setObjectName(id);
    entry->setCheckable(true);
    entry->setChecked(id == chosen);
    group->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, id] { playback_->SetInstrument(id); });
  }
}

void MainWindow::FillRecentMenu(QMenu& menu) {
  menu.clear();
  const QStringList paths = recent_.Paths();
  int number = 0;
  for (const QString& path : paths) {
    const QString caption = QStringLiteral("&%1 %2").arg(++number).arg(QFileInfo(path).fileName());
    QAction* entry = menu.addAction(caption);
    entry->setToolTip(path);
    connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  menu.setEnabled(!paths.isEmpty());
  if (QAction* item = menu.menuAction()) item->setEnabled(!paths.isEmpty());
}

void MainWindow::OpenRecent(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    recent_.Remove(path);
    layout_->platform.Message(std::string(MissingFile) + path.toStdString());
    // Refilled once the entry that was chosen has finished its signal.
    if (auto* recent = findChild<QMenu*>(QStringLiteral("mnuDSon")))
      QTimer::singleShot(0, recent, [this, recent] { FillRecentMenu(*recent); });
    return;
  }
  if (!AskToSave(*layout_)) return;
  playback_->Stop();
  if (interchange::OpenScoreAt(*layout_, path.toStdString(), QFileInfo(path).fileName().toStdString()))
    editor_->ClearHistory();
  notedPath_.clear();  // to the front again
  ShowPage();
}

}  // namespace ulvo
