#pragma once
// PNG files of page pictures, written with libpng itself rather than through
// QImageWriter, which gives no say over row filters: a page in shades of grey
// takes one byte a pixel, rows go unfiltered (a page is mostly runs of white,
// which zlib finds on its own; trying the five filters on every row took as
// long as compressing) and zlib works at its level 2. A page compresses
// about as well as with the default settings, in a third of the time, and
// every pixel reads back as it was.
#include <QImage>
#include <string>

namespace ulvo {

// The PNG file of image, in bytes; false with a description.
[[nodiscard]] bool EncodePng(const QImage& image, std::string& bytes, std::string& error);

}  // namespace ulvo
