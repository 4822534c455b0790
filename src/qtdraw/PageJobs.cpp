#include "qtdraw/PageJobs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "document/OutputFile.h"
#include "qtdraw/PageTarget.h"
#include "qtdraw/PdfInfo.h"
#include "qtdraw/PngFile.h"

namespace ulvo {

namespace {

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int PagePixels(double twips, double dpi) { return std::max(1, static_cast<int>(std::lround(twips * dpi / 1440.0))); }

// Paths stay the bytes they were given (a name need not be UTF-8): no QString
// ever holds one that is written.

// The file written whole or not at all, from the bytes made in memory.
bool SaveBytes(const std::string& path, const QByteArray& bytes, std::string& error) {
  return WriteOutputFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                         error);
}

bool SavePng(const std::string& path, const QImage& image, std::string& error) {
  std::string bytes;
  if (!EncodePng(image, bytes, error)) {
    error = "\"" + path + "\" yazılamadı: " + error + ".";
    return false;
  }
  return WriteOutputFile(path, bytes, error);
}

// A page drawn with a painter of its own; the subclass owns the device.
class PainterJob : public PrintJob {
 public:
  DrawTarget& Target() override { return *target_; }

  bool EndDocument(std::string& error) override {
    if (ended_) {
      error = "the page has already been ended";
      return false;
    }
    ended_ = true;
    target_->FlushShapes();
    if (!painter_.end()) {
      error = "the page could not be finished";
      return false;
    }
    return Finish(error);
  }
  bool NewPage(std::string& error) override {
    target_->FlushShapes();
    if (ended_ || !NextDevicePage()) {
      error = "Yeni sayfa başlatılamadı.";
      return false;
    }
    return true;
  }
  QPainter& Painter() { return painter_; }

 protected:
  // Starts painting on device at dpi; false when the device refuses. A
  // raster image stamps the shapes it draws again and again from pictures
  // and fills lines along the pixel axes as whole pixels, as the screen
  // canvas does; vector pages keep every shape.
  bool Begin(QPaintDevice* device, double dpi, bool whitePage, bool raster = false) {
    if (!painter_.begin(device)) return false;
    if (whitePage) painter_.fillRect(QRect(0, 0, device->width(), device->height()), Qt::white);
    target_ = std::make_unique<PageTarget>(&painter_, dpi);
    target_->ReuseDrawing(raster);
    target_->vectorPage = !raster;
    return true;
  }
  virtual bool Finish(std::string& error) = 0;
  // The device's next page; false for a device of one page.
  virtual bool NextDevicePage() { return false; }

  QPainter painter_;

 private:
  std::unique_ptr<PageTarget> target_;
  bool ended_ = false;
};

class PdfJob : public PainterJob {
 public:
  // One device unit a twip: the page's coordinates go into the file as they
  // are, mostly whole numbers, which keeps the file short and quick to
  // compress. Line widths stay those of a 600 DPI printer.
  static constexpr double Dpi = 1440;

  PdfJob(std::string path, PageInfo info) : path_(std::move(path)), info_(std::move(info)) {}
  bool Start() {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(static_cast<int>(Dpi));
    writer_->setPageSize(QPageSize(QPageSize::A4));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("Ulvo"));
    if (!info_.title.empty())
      writer_->setTitle(QString::fromUtf16(info_.title.data(), static_cast<qsizetype>(info_.title.size())));
    return Begin(writer_.get(), Dpi, false);
  }

 private:
  bool Finish(std::string& error) override {
    if (info_.author.empty()) return SaveBytes(path_, buffer_.data(), error);
    const QByteArray& bytes = buffer_.data();
    const std::string pdf =
        WithPdfAuthor(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), info_.author);
    return WriteOutputFile(path_, pdf, error);
  }
  bool NextDevicePage() override { return writer_->newPage(); }
  std::string path_;
  PageInfo info_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

class SvgJob : public PainterJob {
 public:
  explicit SvgJob(std::string path) : path_(std::move(path)) {}
  bool Start() {
    buffer_.open(QIODevice::WriteOnly);
    const QSize size(PagePixels(A4WidthTwips, PrinterReferenceDpi), PagePixels(A4HeightTwips, PrinterReferenceDpi));
    generator_.setOutputDevice(&buffer_);
    generator_.setSize(size);
    generator_.setViewBox(QRect(QPoint(0, 0), size));
    generator_.setResolution(static_cast<int>(PrinterReferenceDpi));
    generator_.setTitle(ToQString(path_.substr(path_.rfind('/') + 1)));
    return Begin(&generator_, PrinterReferenceDpi, true);
  }

 private:
  bool Finish(std::string& error) override {
    return SaveBytes(path_, buffer_.data(), error);
  }
  std::string path_;
  QBuffer buffer_;
  QSvgGenerator generator_;
};

class PngJob : public PainterJob {
 public:
  PngJob(std::string path, int dpi) : path_(std::move(path)), dpi_(dpi) {}
  bool Start() {
    image_ = QImage(PagePixels(A4WidthTwips, dpi_), PagePixels(A4HeightTwips, dpi_), QImage::Format_RGB32);
    if (image_.isNull()) return false;
    const int dotsPerMeter = static_cast<int>(std::lround(dpi_ / 0.0254));
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    return Begin(&image_, dpi_, true, true);
  }

 private:
  bool Finish(std::string& error) override {
    return SavePng(path_, image_, error);
  }
  std::string path_;
  int dpi_;
  QImage image_;
};

class PrinterJob : public PainterJob {
 public:
  explicit PrinterJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
  bool Start() { return Begin(printer_.get(), printer_->resolution(), false); }

 private:
  bool Finish(std::string&) override { return true; }
  bool NextDevicePage() override { return printer_->newPage(); }
  std::unique_ptr<QPrinter> printer_;
};

template <class Job>
std::unique_ptr<PrintJob> Started(std::unique_ptr<Job> job, std::string& error, const std::string& what) {
  if (job->Start()) return job;
  error = "cannot start " + what;
  return nullptr;
}

}  // namespace

bool PageFormatOf(const std::string& path, PageFormat& format) {
  const QString suffix = QFileInfo(ToQString(path)).suffix().toLower();
  if (suffix == QLatin1String("pdf")) format = PageFormat::Pdf;
  else if (suffix == QLatin1String("svg")) format = PageFormat::Svg;
  else if (suffix == QLatin1String("png")) format = PageFormat::Png;
  else return false;
  return true;
}

std::unique_ptr<PrintJob> MakeFileJob(const std::string& path, PageFormat format, int pngDpi,
                                      std::string& error, const PageInfo& info) {
  const std::string& file = path;
  const std::string what = "a page for " + path;
  switch (format) {
    case PageFormat::Pdf: return Started(std::make_unique<PdfJob>(file, info), error, what);
    case PageFormat::Svg: return Started(std::make_unique<SvgJob>(file), error, what);
    case PageFormat::Png: return Started(std::make_unique<PngJob>(file, pngDpi), error, what);
  }
  error = "unknown page format";
  return nullptr;
}

bool WriteRecordedPages(const RecordingTarget& paper, const std::vector<int>& pages, PageFormat format, int pngDpi,
                        const std::function<std::string(int page)>& fileOf, std::string& error,
                        const std::function<bool(int done)>& pageDone, const PageInfo& info) {
  std::unique_ptr<PrintJob> file;
  int done = 0;
  for (int n : pages) {
    if (!file) {
      file = MakeFileJob(fileOf(n), format, pngDpi, error, info);
      if (!file) return false;
      file->Target().FontTransparent = true;
      file->Target().FillStyle = FillTransparent;
    } else if (!file->NewPage(error)) {
      return false;
    }
    Replay(paper.calls, n, file->Target());
    if (format != PageFormat::Pdf) {
      if (!file->EndDocument(error)) return false;
      file.reset();
    }
    if (pageDone && !pageDone(++done)) {
      error = "Sayfaların yazılmasından vazgeçildi.";
      return false;
    }
  }
  return !file || file->EndDocument(error);
}

bool WritePageImage(const std::string& path, PageFormat format, const QImage& image, double dpi,
                    std::string& error) {
  const std::string& file = path;
  if (format == PageFormat::Png) {
    return SavePng(file, image, error);
  }
  std::unique_ptr<PainterJob> job;
  bool started = false;
  if (format == PageFormat::Pdf) {
    auto pdf = std::make_unique<PdfJob>(file, PageInfo{});
    started = pdf->Start();
    job = std::move(pdf);
  } else {
    auto svg = std::make_unique<SvgJob>(file);
    started = svg->Start();
    job = std::move(svg);
  }
  if (!started) {
    error = "cannot start a page for " + path;
    return false;
  }
  const double toDevice = (format == PageFormat::Pdf ? PdfJob::Dpi : PrinterReferenceDpi) / dpi;
  job->Painter().setRenderHint(QPainter::SmoothPixmapTransform);
  job->Painter().drawImage(QRectF(0, 0, image.width() * toDevice, image.height() * toDevice), image);
  return job->EndDocument(error);
}

std::unique_ptr<PrintJob> MakePrinterJob(std::unique_ptr<QPrinter> printer, std::string& error) {
  if (!printer) {
    error = "Yazıcı yok.";
    return nullptr;
  }
  // The desktop program shows this one in a message box: in Turkish.
  const std::string name = printer->printerName().toStdString();
  auto job = std::make_unique<PrinterJob>(std::move(printer));
  if (job->Start()) return job;
  error = "Yazdırma başlatılamadı" + (name.empty() ? std::string(".") : " (" + name + ").");
  return nullptr;
}

}  // namespace ulvo
