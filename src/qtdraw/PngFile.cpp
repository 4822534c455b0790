#include "qtdraw/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace ulvo {

namespace {

constexpr int ZlibLevel = 2;

// One row of 32-bit pixels as shades of grey, one byte a pixel; false when a
// pixel is not an opaque shade of grey. The row is checked whole, with no
// branch for each pixel, so that the compiler takes many pixels at a time.
bool GreyRow(const QRgb* in, uchar* out, int width) {
  QRgb unlike = 0;
  for (int x = 0; x < width; ++x) {
    const QRgb p = in[x];
    // 0xFF r g b with the pairs (r g) and (g b) alike.
    unlike |= ((p ^ (p >> 8)) & 0xFFFF) | (~p >> 24);
    out[x] = static_cast<uchar>(p);
  }
  return unlike == 0;
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
void Flush(png_structp) {}

enum class Outcome { Written, NotGrey, Failed };

// Writes image (32-bit pixels) as a grey or a colour PNG. A grey one stops
// at the first row with a colour (NotGrey). libpng reports errors by a long
// jump back here: nothing in this frame needs its destructor run.
Outcome WriteRows(png_structp png, png_infop info, const QImage& image, bool grey, uchar* greyRow,
                  std::string* bytes) {
  if (setjmp(png_jmpbuf(png))) return Outcome::Failed;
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
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!grey) {
      png_write_row(png, reinterpret_cast<png_const_bytep>(row));
    } else if (GreyRow(row, greyRow, image.width())) {
      png_write_row(png, greyRow);
    } else {
      return Outcome::NotGrey;
    }
  }
  png_write_end(png, info);
  return Outcome::Written;
}

Outcome Write(const QImage& image, bool grey, std::string& bytes) {
  std::vector<uchar> greyRow(static_cast<std::size_t>(image.width()));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bytes.clear();
  const Outcome outcome = info ? WriteRows(png, info, image, grey, greyRow.data(), &bytes) : Outcome::Failed;
  png_destroy_write_struct(&png, &info);
  return outcome;
}

}  // namespace

bool EncodePng(const QImage& image, std::string& bytes, std::string& error) {
  const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_RGB32);
  // In grey (every page on paper is), else in colour from the start again.
  Outcome outcome = Write(pixels, true, bytes);
  if (outcome == Outcome::NotGrey) outcome = Write(pixels, false, bytes);
  if (outcome == Outcome::Written) return true;
  error = "PNG resmi yapılamadı";
  return false;
}

}  // namespace ulvo
