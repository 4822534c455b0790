#include "app/MainWindow.h"

#include <QScreen>
#include <QScrollArea>

#include "app/CanvasWidget.h"
#include "render/DrawScore.h"

namespace ulvo {

namespace {
constexpr double WindowWidthTwips = 12000;
constexpr double ScrollBarTwips = 255;
}  // namespace

MainWindow::MainWindow() {
  setWindowTitle(QStringLiteral("Ulvo 1.0"));
  QScreen* screen = this->screen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96;
  const double dpr = screen ? screen->devicePixelRatio() : 1;
  const double canvasWidth = WindowWidthTwips - ScrollBarTwips - 120;
  canvas_ = std::make_unique<ScreenCanvas>(canvasWidth, canvasWidth * 1.414, dpi, dpr);
  layout_ = std::make_unique<Layout>(doc_, *canvas_, platform_);
  DrawScore(*layout_);

  auto* scroll = new QScrollArea(this);
  view_ = new CanvasWidget(*canvas_, scroll);
  scroll->setWidget(view_);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setCentralWidget(scroll);
  const int widthPx = static_cast<int>(WindowWidthTwips * dpi / 1440.0);
  const int heightPx = screen ? static_cast<int>(screen->availableGeometry().height() * 0.99) : 800;
  resize(widthPx, heightPx);
}

MainWindow::~MainWindow() = default;

}  // namespace ulvo
