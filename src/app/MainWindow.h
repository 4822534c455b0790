#pragma once
// The main window: the page-shaped canvas under a vertical scroll bar (and a
// horizontal one when the window is narrower than the page), the menu bar,
// the status line, the routing of keys to the editor, the first document on
// the first activation, and closing after the question about unsaved changes.
// The view (zoom, mouse, wheel, the keys that move the view, the clipboard,
// the recent files) is in MainWindowView.cpp.
#include <QMainWindow>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>

#include "app/CanvasWidget.h"
#include "app/CodeLine.h"
#include "app/HelpWindow.h"
#include "app/KeyRouter.h"
#include "app/PageScroller.h"
#include "app/Playback.h"
#include "app/QtPlatform.h"
#include "app/RecoveryBar.h"
#include "app/RecoveryKeeper.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/Layout.h"
#include "render/PageGeometry.h"
#include "score/Document.h"
#include "edit/Editor.h"
#include "interchange/BarCheck.h"

namespace ulvo {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Window and page sizes in twips.
  static constexpr double WindowWidth = page::WindowWidth;
  static constexpr double FrameWidth = page::WindowFrame;
  static constexpr double ScrollBarWidth = page::ScrollBarWidth;

  // startupPath: a document to open instead of beginning a new one (may be empty).
  explicit MainWindow(std::string startupPath = {});
  ~MainWindow() override;

  // Runs when the window is activated; begins the first document once.
  void FirstActivation();

  Document& document() { return doc_; }
  Layout& layout() { return *layout_; }
  Editor& editor() { return *editor_; }
  ScreenCanvas& canvas() { return *canvas_; }
  QtPlatform& platform() { return platform_; }
  PageScroller& scroller() { return *scroller_; }
  HelpWindow& help() { return help_; }
  CanvasWidget& picUlvo() { return *picUlvo_; }
  QScrollBar& scrGezi() { return *scrGezi_; }
  RecoveryKeeper& recovery() { return *recovery_; }
  QScrollBar& sideways() { return *sideways_; }
  QWidget& viewport() { return *viewport_; }
  StatusLine& status() { return *status_; }
  RecentFiles& recentFiles() { return recent_; }
  Playback& playback() { return *playback_; }
  RecoveryBar& recoveryBar() { return *recoveryBar_; }
  CodeLine& codeLine() { return *codeLine_; }

  // The page drawn at percent (50 to 300) of its size.
  void SetZoom(int percent);
  int zoom() const { return zoom_; }
  // The zoom at which the page fills the viewport's width.
  void FitToWidth();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpMainWindow();
  // The command a menu item runs, by the item's name.
  std::function<void()> MenuCommand(std::string_view name);
  // Runs a command that may replace the document, then shows the page.
  void ReplaceDocument(const std::function<bool(Layout&)>& command);
  // A new document in the layout the user chose for new ones.
  bool NewInChosenLayout(Layout& L);
  void ShowPage();

  // MainWindowView.cpp: the status line, the mouse, the wheel, the view
  // keys, F1, the menus' state, the recent files, the window on the screen.
  void SetUpView();
  std::function<void()> ViewCommand(std::string_view name);
  bool ViewKey(const QKeyEvent& event);
  void PressPage(QPointF twips, bool extend);
  void DragPage(QPointF twips);
  void Wheel(const QWheelEvent& event);
  void RefreshView();
  void FillRecentMenu(QMenu& menu);
  void FillInstrumentMenu(QMenu& menu);
  // F5 and "Çal": plays from the cursor or stops.
  void TogglePlayback();
  // Dosya → "Dışa aktar…": the score to a file of the kind chosen.
  void Export();
  // Düzen → Göçür…: the written notes moved, what could not be spelled said.
  void Transpose();
  void OpenRecent(const QString& path);
  void Copy();
  void Cut();
  void Paste();
  void KeepOnScreen();
  // Bicim/Veriler → "Usul değişimi…": the mark of a change of time, usul and
  // tempo inserted at the cursor (one undo step).
  void InsertUsulChange();
  // The bar check after an edit: the status line names the bars, the page
  // shows a light red band behind them.
  void CheckBars();

  Document doc_;
  QtPlatform platform_{*this};
  HelpWindow help_{*this};
  std::string startupPath_;
  std::unique_ptr<ScreenCanvas> canvas_;
  std::unique_ptr<Layout> layout_;
  std::unique_ptr<Editor> editor_;
  CanvasWidget* picUlvo_ = nullptr;
  QScrollBar* scrGezi_ = nullptr;
  QScrollBar* sideways_ = nullptr;
  QWidget* viewport_ = nullptr;
  std::unique_ptr<StatusLine> status_;
  RecoveryBar* recoveryBar_ = nullptr;
  CodeLine* codeLine_ = nullptr;
  RecentFiles recent_;
  // The view's choices kept between runs ("Kod satırı").
  QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ulvo"), QStringLiteral("ulvo")};
  std::string notedPath_;       // the file last put in the recent files
  int zoom_ = 100;
  bool fitWidth_ = false;       // maximised: the zoom follows the width
  int zoomBeforeMaximised_ = 100;
  std::vector<Caret> dragPlaces_;  // the caret places while the mouse drags
  std::vector<Band> barBands_;     // behind the bars that do not add up, as of the last refresh
  interchange::BarCheck barCheck_;  // read again only when the text or the signature changed
  std::unique_ptr<PageScroller> scroller_;
  QAction* pageLimitItem_ = nullptr;  // "Sayfa sınırı", checked while the limit is on
  QAction* measureLayoutItem_ = nullptr;  // "Ölçüye göre diz", checked in the measure layout
  bool exactAlters_ = false;  // the export dialog's MusicXML check box, kept while the program runs
  std::unique_ptr<RecoveryKeeper> recovery_;
  Playback* playback_ = nullptr;  // a child of the window
  bool activationPending_ = false;
  bool placedOnScreen_ = false;  // kept within the screen on its first activation
};

}  // namespace ulvo
