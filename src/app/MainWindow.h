#pragma once
#include <QMainWindow>
#include <memory>

#include "platform/Platform.h"
#include "qtdraw/ScreenCanvas.h"
#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

class CanvasWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();
  ~MainWindow() override;

  Document& document() { return doc_; }
  Layout& layout() { return *layout_; }
  ScreenCanvas& canvas() { return *canvas_; }

 private:
  Document doc_;
  Platform platform_;
  std::unique_ptr<ScreenCanvas> canvas_;
  std::unique_ptr<Layout> layout_;
  CanvasWidget* view_ = nullptr;
};

}  // namespace ulvo
