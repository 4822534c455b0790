#pragma once
// Print jobs that put the page somewhere: a PDF, SVG or PNG file, or a real
// printer. Each draws through a PageTarget on a painter of its own; the page
// origin is the top-left corner of the paper (for a printer, of the area it
// can print on). Files are written whole when the document ends, so a failed
// page never leaves a half-written file behind.
#include <QImage>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "render/RecordingTarget.h"

namespace ulvo {

enum class PageFormat { Pdf, Svg, Png };

// What a PDF says of itself in its document information: the piece's title
// and its composer as the author. Empty fields are left out.
struct PageInfo {
  std::u16string title;
  std::u16string author;
};

// The format named by the path's extension (case-insensitive); false when it
// names none of them.
[[nodiscard]] bool PageFormatOf(const std::string& path, PageFormat& format);

// A4 in twips.
inline constexpr double A4WidthTwips = 11906;
inline constexpr double A4HeightTwips = 16838;

// One A4 page written to path when the document ends: PDF and SVG at 600 DPI,
// PNG at pngDpi on white. Null with a description when no page can be started.
std::unique_ptr<PrintJob> MakeFileJob(const std::string& path, PageFormat format, int pngDpi,
                                      std::string& error, const PageInfo& info = {});

// The pages of a recorded print run written to files: a PDF holds them all,
// a picture takes a file for each. fileOf names the file that begins with a
// page. False with a description on failure. pageDone, when given, hears
// how many pages are done after each; answering false stops the run (a PDF
// is then not written; pictures already written stay).
[[nodiscard]] bool WriteRecordedPages(const RecordingTarget& paper, const std::vector<int>& pages, PageFormat format, int pngDpi,
                        const std::function<std::string(int page)>& fileOf, std::string& error,
                        const std::function<bool(int done)>& pageDone = {}, const PageInfo& info = {});

// Writes a picture of the page made at dpi: a PNG as it is, a PDF or SVG as an
// A4 page with the picture at its top-left corner in its true size. False
// with a description on failure.
[[nodiscard]] bool WritePageImage(const std::string& path, PageFormat format, const QImage& image, double dpi,
                    std::string& error);

// A page for a printer chosen in the print dialog; null with a description
// when the printer cannot start a page.
std::unique_ptr<PrintJob> MakePrinterJob(std::unique_ptr<QPrinter> printer, std::string& error);

}  // namespace ulvo
