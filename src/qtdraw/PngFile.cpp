#include "qtdraw/PngFile.h"

#include <png.h>

#include <csetjmp>

namespace ulvo {

namespace {

constexpr int ZlibLevel = 2;

// The image in shades of grey, one byte a pixel, when every pixel is opaque
// and a shade of grey (a printed page is); a null image when any has a
// colour.
QImage GreyOnly(const QImage& image) {
  QImage grey(image.size(), QImage::Format_Grayscale8);
  if (grey.isNull()) return {};
  grey.setDotsPerMeterX(image.dotsPerMeterX());
  grey.setDotsPerMeterY(image.dotsPerMeterY());
  const int width = image.width(), height = image.height();
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* out = grey.scanLine(y);
    // 0xFF r g b with the pairs (r g) and (g b) alike. A row is checked
    // whole, with no branch for each pixel, so that the compiler can take
    // many pixels at a time.
    QRgb unlike = 0;
    for (int x = 0; x < width; ++x) {
      const QRgb p = in[x];
      unlike |= ((p ^ (p >> 8)) & 0xFFFF) | (~p >> 24);
      out[x] = static_cast<uchar>(p);
    }
    if (unlike != 0) return {};
  }
  return grey;
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
void Flush(png_structp) {}

// libpng reports errors by a long jump back here: nothing in this frame
// needs its destructor run.
bool WriteRows(png_structp png, png_infop info, const QImage& image, bool grey, std::string* bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
               grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, ZlibLevel);
  png_write_info(png, info);
  if (!grey) {
    // 32-bit pixels lie in memory as blue, green, red and an unused byte.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  }
  for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
  png_write_end(png, info);
  return true;
}

}  // namespace

bool EncodePng(const QImage& image, std::string& bytes, std::string& error) {
  QImage pixels = GreyOnly(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                               ? image
                               : image.convertToFormat(QImage::Format_RGB32));
  const bool grey = !pixels.isNull();
  if (!grey) pixels = image.convertToFormat(QImage::Format_RGB32);
  if (pixels.isNull()) {
    error = "not enough memory for the picture";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(pixels.sizeInBytes() / 8));
  const bool written = info && WriteRows(png, info, pixels, grey, &bytes);
  png_destroy_write_struct(&png, &info);
  if (!written) error = "the PNG picture could not be made";
  return written;
}

}  // namespace ulvo
