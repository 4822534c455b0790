#pragma once
// The drawing target realised with a QPainter on any paint device: the screen
// image, a printer, a PDF or SVG page or a PNG image. Twips are mapped to
// device pixels by the device's resolution; DrawWidth is multiplied by a
// width scale (1 on the screen at 96 DPI, and for paper the widths are those
// of a 600 DPI printer, scaled to the device).
#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <memory>
#include <optional>

#include "qtdraw/GatheredPaths.h"
#include "qtdraw/ShapeCache.h"
#include "qtdraw/TextCache.h"
#include "platform/DrawTarget.h"

namespace ulvo {

class PainterTarget : public DrawTarget {
 public:
  PainterTarget() = default;
  PainterTarget(QPainter* painter, double pixelsPerTwip, double widthScale);

  void Attach(QPainter* painter, double pixelsPerTwip, double widthScale);

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) override;
  void Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
           double aspect = 1) override;
  void Print(std::u16string_view text) override;
  float TextWidth(std::u16string_view text) override;
  void Clear() override;

  double pixelsPerTwip() const { return scale_; }
  // Antialiasing for normal drawing (never for not-xor drawing).
  bool antialias = true;
  // A vector page (PDF, printers), whose size and time grow with every point
  // and every call: arcs as the device's own curves instead of short chords,
  // and lines, arcs, circles and boxes gathered into a few paths by how they
  // are painted (GatheredPaths), drawn before text, before a shape of another
  // colour and when the page's owner calls FlushShapes before it ends the
  // page.
  bool vectorPage = false;
  void FlushShapes();

  // For a raster image that is drawn again and again (the screen canvas):
  // lines along the pixel axes are filled as crisp rectangles, every other
  // shape and every text box is stamped from a picture kept from the first
  // time it was drawn, and texts are laid out once. Printers, PDF and SVG
  // pages keep their shapes and texts as vectors.
  void ReuseDrawing(bool on);
  ShapeCache* shapes() { return shapes_.get(); }

 protected:
  QPainter* painter_ = nullptr;
  double scale_ = 1.0 / 15.0;
  double widthScale_ = 1.0;
  double pageTop_ = 0;  // twips from the image's top to the current page's

  // Draws with another painter on a device of the same resolution, keeping
  // the pictures and texts made so far (Attach forgets them).
  void SwitchPainter(QPainter* painter);
  // Fills area (device pixels) with colour, replacing what was there.
  void FillArea(const QRect& area, Colour colour);
  // The painter's antialiasing, set only when it changes.
  void SetAntialias(bool on);
  double penPixelsFor(int16_t width) const { return std::max<double>(1, width) * widthScale_; }

 private:
  void PreparePen(Colour colour) { PreparePen(colour, DrawWidth, DrawMode); }
  void PreparePen(Colour colour, int16_t width, int16_t mode);
  // The path that gathers shapes in colour and the current pen on a vector
  // page, filled with FillColor when filled.
  QPainterPath& Gathering(Colour colour, bool filled = false);
  void DrawGathered(const GatheredPaths::Style& style, const QPainterPath& path);
  void PrepareBrush(bool filled, Colour fill);
  void PrepareFont();
  QPointF Map(float x, float y) const { return QPointF(x * scale_, (y + pageTop_) * scale_); }
  // Antialiased drawing: in copy mode, when antialias is on.
  bool Smooth() const { return DrawMode != DrawModeNotXor && antialias; }
  // Lines and arcs in copy mode on a raster image with ReuseDrawing.
  bool Stamping() const { return shapes_ && DrawMode != DrawModeNotXor; }
  void FillAxisLine(float x1, float y1, float x2, float y2);
  // The background box of opaque text.
  void TextBox(QPointF topLeft, double width, double height);
  ShapeKey KeyFor(ShapeKey::Kind kind) const;

  // The pen, brush and font are rebuilt only when what they depend on changes.
  Colour penColour_ = 0xFFFFFFFFu;
  int16_t penWidth_ = -1;
  int16_t penMode_ = -1;
  double penPixels_ = 1;  // the pen's width in device pixels
  int painterAntialias_ = -1;  // -1 unknown, else whether the painter antialiases
  int brushState_ = -1;   // -1 unknown, 0 none, 1 filled with brushColour_
  Colour brushColour_ = 0;
  float fontSize_ = -1;
  float painterFontSize_ = -1;  // the font the painter holds
  QFont font_;
  std::optional<QFontMetricsF> metrics_;
  std::unique_ptr<ShapeCache> shapes_;
  std::unique_ptr<TextCache> texts_;
  GatheredPaths gathered_;
};

QColor ToQColor(Colour c);

}  // namespace ulvo
