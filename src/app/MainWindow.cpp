#include "app/MainWindow.h"

#include <algorithm>
#include <cmath>

#include "app/TransposeDialog.h"
#include "app/UsulChangeDialog.h"
#include "commands/SectionMarkForm.h"
#include "interchange/Transposing.h"

#include "commands/OpenScore.h"
#include "walk/DrawScore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "app/ExportProgress.h"
#include "app/Menus.h"
#include "app/ScoreExport.h"
#include "app/Twips.h"
#include "app/WindowFit.h"
#include "commands/DocumentCommands.h"
#include "commands/LayoutChoice.h"
#include "commands/LyricsForm.h"
#include "commands/PageLimit.h"
#include "commands/PieceInfoForm.h"
#include "commands/PrintScore.h"
#include "commands/SignatureForm.h"
#include "commands/SlopeForm.h"
#include "commands/TuningForm.h"
#include "document/Recovery.h"

namespace ulvo {

MainWindow::MainWindow(std::string startupPath) : startupPath_(std::move(startupPath)) {
  SetUpMainWindow();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetUpMainWindow() {
  setWindowTitle(QStringLiteral("Ulvo 1.0"));
  const double ppt = PixelsPerTwip(this);
  const QScreen* screen = this->screen();
  const double dpr = screen ? screen->devicePixelRatio() : 1;

  // The page is as wide as the window allows and 1.414 times as tall.
  canvas_ = std::make_unique<ScreenCanvas>(page::CanvasWidth, page::CanvasHeight, ppt * TwipsPerInch, dpr);
  layout_ = std::make_unique<Layout>(doc_, *canvas_, platform_);
  editor_ = std::make_unique<Editor>(*layout_);

  auto* client = new QWidget(this);
  auto* grid = new QGridLayout(client);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  viewport_ = new QWidget(client);
  picUlvo_ = new CanvasWidget(*canvas_, viewport_);
  picUlvo_->move(0, 0);
  scrGezi_ = new QScrollBar(Qt::Vertical, client);
  scrGezi_->setFixedWidth(TwipsToPixels(ScrollBarWidth, ppt));
  sideways_ = new QScrollBar(Qt::Horizontal, client);
  // Over the page the offer of a left copy, under it the line of code.
  recoveryBar_ = new RecoveryBar(client);
  codeLine_ = new CodeLine(client);
  grid->addWidget(recoveryBar_, 0, 0, 1, 2);
  grid->addWidget(viewport_, 1, 0);
  grid->addWidget(scrGezi_, 1, 1);
  grid->addWidget(sideways_, 2, 0);
  grid->addWidget(codeLine_, 3, 0, 1, 2);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
  setCentralWidget(client);

  BuildMenus(*menuBar(), [this](std::string_view name) { return MenuCommand(name); });
  pageLimitItem_ = findChild<QAction*>(QStringLiteral("mnuBSayfa"));
  measureLayoutItem_ = findChild<QAction*>(QStringLiteral("mnuGOlcu"));
  recovery_ = std::make_unique<RecoveryKeeper>(*this, *layout_, *editor_, platform_,
                                               RecoveryFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
  // Offered once the first document is begun.
  recovery_->SetAction(findChild<QAction*>(QStringLiteral("mnuDKurtar")));
  recovery_->SetBar(*recoveryBar_);
  recovery_->restored = [this] { ShowPage(); };

  // Keys reach the editor whichever control has the focus.
  auto* keys = new KeyRouter(*this, *editor_, [this] { ShowPage(); });
  keys->beforeKey = [this] { status_->ShowReason({}); };
  keys->viewKey = [this](const QKeyEvent& event) { return ViewKey(event); };
  qApp->installEventFilter(keys);

  // The designed size, within the screen's available area.
  const QSize available = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
  const int workArea = screen ? available.height() : TwipsToPixels(11520, ppt);
  // The 0.99 of the work area is the window's outer height, its frame in it.
  const int outerHeight = static_cast<int>(workArea * 0.99);
  resize(FitWindow(QSize(TwipsToPixels(WindowWidth - FrameWidth, ppt),
                         outerHeight - WindowFrameGuess.top() - WindowFrameGuess.bottom()),
                   available, WindowFrameGuess));
  scroller_ = std::make_unique<PageScroller>(*viewport_, *picUlvo_, *scrGezi_, page::CanvasHeight, ppt);
  scroller_->SetHorizontalBar(*sideways_);
  playback_ = new Playback(
      this,
      [this](int p) {
        editor_->MoveCursorTo(p);
        scroller_->BringIntoView(page::PageTop(layout_->caret.Page) + layout_->caret.CaretY);
        ShowPage();
      },
      [this](const std::string& error) { platform_.MessageWithDetails(error); });
  SetUpView();
  playback_->OnSung([this](const std::u16string& sung) { status_->ShowSung(sung); });

  layout_->widths = PenWidths::Screen();
  layout_->options.BeamSlopeFixed = false;
  layout_->walk.PageFull = false;
  doc_.TimeSignature = {4, 4};
  doc_.KeySignature.Last = -1;
  ShowPage();
}

std::function<void()> MainWindow::MenuCommand(std::string_view name) {
  Layout& L = *layout_;
  const auto redraw = [this](void (*command)(Layout&)) {
    return [this, command] {
      command(*layout_);
      ShowPage();
    };
  };
  if (name == "mnuDYeni") return [this] { ReplaceDocument([this](Layout& L) { return NewInChosenLayout(L); }); };
  if (name == "mnuDAc") return [this] { ReplaceDocument(&interchange::OpenScore); };
  if (name == "mnuDSakla") return redraw(&SaveDocument);
  if (name == "mnuDIsim") return redraw(&SaveUnderName);
  if (name == "mnuDYaz") return redraw(&PrintScore);
  if (name == "mnuDDisa") return [this] { Export(); };
  if (name == "mnuDTamam") return [this] { close(); };
  if (name == "mnuDKurtar") return [this] { recovery_->Recover(); ShowPage(); };
  if (name == "mnuGeriAl") return [this] { editor_->Undo(); ShowPage(); };
  if (name == "mnuYinele") return [this] { editor_->Redo(); ShowPage(); };
  if (name == "mnuZGocur") return [this] { Transpose(); };
  if (name == "mnuBEgim") return redraw(&ChooseBeamSlope);
  if (name == "mnuBOlcu") return redraw(&ChooseSignatures);
  if (name == "mnuBEser") return redraw(&ChoosePieceInfo);
  if (name == "mnuBGufte") return redraw(&ChooseLyrics);
  if (name == "mnuBSayfa") return redraw(&TogglePageLimit);
  if (name == "mnuGOlcu") return redraw(&ToggleMeasureLayout);
  if (name == "mnuBPerde") return redraw(&ChooseTuning);
  if (name == "mnuGCal") return [this] { TogglePlayback(); };
  if (name == "mnuBUsul") return [this] { InsertUsulChange(); };
  if (name == "mnuBBolum") return [this] {
    if (const std::optional<std::u16string> mark = AskSectionMark(*layout_)) editor_->Paste(*mark);
    ShowPage();
  };
  if (name == "mnuYYardim") return [&L] { L.platform.ShowHelp(); };
  if (name == "mnuYBilgi") return [&L] { L.platform.ShowAbout(); };
  return ViewCommand(name);
}

void MainWindow::InsertUsulChange() {
  if (doc_.BracketTextEntry) {
    layout_->platform.Beep();
    return;
  }
  UsulChangeForm form(doc_, platform_);
  form.Open();
  UsulChangeDialog dialog(form, this);
  dialog.exec();
  if (form.confirmed) editor_->Paste(form.mark);
  ShowPage();
}

void MainWindow::TogglePlayback() {
  status_->ShowReason({});
  playback_->Toggle(doc_);
}

void MainWindow::Export() {
  const FileChoice choice = platform_.ChooseExportFile(FromUtf8(ExportFilters), exactAlters_);
  if (choice.outcome != DialogOutcome::Chosen) return;
  // Off the window's thread, on a copy of the score: a long WAV or many pages
  // show their progress and can be given up, leaving no file.
  const Document score = doc_;
  const LayoutOptions options = layout_->options;
  const int program = playback_->Program();
  const bool exact = exactAlters_;
  const std::string path = choice.path;
  std::string error;
  const WorkOutcome outcome = RunWithProgress(
      this, QStringLiteral("%1 yazılıyor…").arg(FromUtf8(choice.title)),
      [&](const std::function<bool(double)>& progress, std::string& failure) {
        return ExportScore(score, options, program, path, failure, exact, progress);
      },
      error);
  if (outcome == WorkOutcome::Failed) platform_.Message(error.empty() ? "Dosya yazılamadı." : error);
}

void MainWindow::Transpose() {
  TransposeDialog dialog(doc_, this);
  if (platform_.Run(dialog) != QDialog::Accepted || dialog.komas->value() == 0) return;
  playback_->Stop();
  const std::vector<std::string> report = interchange::TransposeDocument(doc_, dialog.komas->value());
  // The key signature moved with the text: the undo steps before it no
  // longer fit, as after the signature dialog.
  editor_->ClearHistory();
  DrawScore(*layout_);
  ShowPage();
  if (report.empty()) return;
  constexpr std::size_t Shown = 12;
  std::string text = "Göçürülen notada sekiz işaretle tam yazılamayan perdeler var:";
  for (std::size_t k = 0; k < report.size() && k < Shown; ++k) text += "\n" + report[k];
  if (report.size() > Shown) text += "\n… ve " + std::to_string(report.size() - Shown) + " satır daha";
  platform_.Message(text);
}

void MainWindow::ReplaceDocument(const std::function<bool(Layout&)>& command) {
  playback_->Stop();  // the cursor follows no note of another score
  if (command(*layout_)) editor_->ClearHistory();
  ShowPage();
}

namespace {

// The furthest one system stands below the one before on a page: the fixed
// pitch, or more where lyrics moved the systems apart.
int WidestSystemPitch(const WalkState& walk) {
  float widest = 0;
  for (std::size_t k = 1; k < walk.Systems.size(); ++k)
    if (walk.Systems[k].Page == walk.Systems[k - 1].Page)
      widest = std::max(widest, walk.Systems[k].BaseLine - walk.Systems[k - 1].BaseLine);
  return static_cast<int>(std::lround(widest));
}

}  // namespace

void MainWindow::ShowPage() {
  // Pages come and go with the text when the page limit is off: the canvas
  // takes them all, one under the other, and the page is drawn again.
  if (canvas_->PagesDrawn() != canvas_->Pages()) {
    canvas_->SetPages(canvas_->PagesDrawn());
    picUlvo_->FitImage();
    scroller_->SetCanvasHeight(ScreenCanvas::HeightOf(canvas_->Pages()));
    DrawScore(*layout_);
  }
  CheckBars();
  scroller_->SetSystemPitch(WidestSystemPitch(layout_->walk));
  picUlvo_->Refresh();
  // The check mark shows the document's limit, also after a refused change,
  // a new document or an opened one.
  if (pageLimitItem_) pageLimitItem_->setChecked(doc_.Extension.PageLimit);
  if (measureLayoutItem_) measureLayoutItem_->setChecked(doc_.Extension.MeasureLayout);
  recovery_->Changed();
  RefreshView();
}

void MainWindow::FirstActivation() {
  if (!doc_.StartupDone) {
    bool opened = false;
    if (!startupPath_.empty()) {
      doc_.StartupDone = true;
      // The name keeps the system's bytes; only the caption decodes it.
      const QByteArray path = QByteArray::fromStdString(startupPath_);
      const QByteArray absolute = path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
      opened = interchange::OpenScoreAt(*layout_, absolute.toStdString(),
                              QFile::decodeName(path.mid(path.lastIndexOf('/') + 1)).toStdString());
    }
    if (!opened) NewInChosenLayout(*layout_);
    editor_->ClearHistory();
    ShowPage();
    recovery_->Offer();
  }
  help_.SetUpHelp(QCoreApplication::applicationDirPath());
}

bool MainWindow::event(QEvent* event) {
  // The first document begins once the window is on the screen: on its first
  // activation, or just after it is first shown where nothing activates it.
  const bool activated = event->type() == QEvent::WindowActivate;
  const bool firstShow = event->type() == QEvent::Show && !doc_.StartupDone;
  if ((activated || firstShow) && !activationPending_) {
    activationPending_ = true;
    // Within the screen once the window manager has framed it, which some
    // managers do a little after the window is shown.
    if (firstShow || !placedOnScreen_)
      for (const int wait : {0, 150, 500, 1200}) QTimer::singleShot(wait, this, [this] { KeepOnScreen(); });
    placedOnScreen_ = placedOnScreen_ || activated;
    QTimer::singleShot(0, this, [this] {
      activationPending_ = false;
      FirstActivation();
    });
  }
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (AskToSave(*layout_)) {
    recovery_->Closing();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace ulvo
