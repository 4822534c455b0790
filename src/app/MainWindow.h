#pragma once
// The main window: the page-shaped canvas under a vertical scroll bar, the
// menu bar, the routing of keys to the editor, the first document on the
// first activation, and closing after the question about unsaved changes.
#include <QMainWindow>
#include <QScrollBar>
#include <memory>
#include <string>

#include "app/CanvasWidget.h"
#include "app/HelpWindow.h"
#include "app/KeyRouter.h"
#include "app/PageScroller.h"
#include "app/QtPlatform.h"
#include "app/RecoveryKeeper.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/Layout.h"
#include "render/PageGeometry.h"
#include "score/Document.h"
#include "edit/Editor.h"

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

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetUpMainWindow();
  // The command a menu item runs, by the item's name.
  std::function<void()> MenuCommand(std::string_view name);
  // Runs a command that may replace the document, then shows the page.
  void ReplaceDocument(bool (*command)(Layout&));
  void ShowPage();

  Document doc_;
  QtPlatform platform_{*this};
  HelpWindow help_{*this};
  std::string startupPath_;
  std::unique_ptr<ScreenCanvas> canvas_;
  std::unique_ptr<Layout> layout_;
  std::unique_ptr<Editor> editor_;
  CanvasWidget* picUlvo_ = nullptr;
  QScrollBar* scrGezi_ = nullptr;
  std::unique_ptr<PageScroller> scroller_;
  QAction* pageLimitItem_ = nullptr;  // "Sayfa sınırı", checked while the limit is on
  std::unique_ptr<RecoveryKeeper> recovery_;
  bool activationPending_ = false;
};

}  // namespace ulvo
