#include "app/ScoreExport.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "audio/WavRenderer.h"
#include "commands/PageLimit.h"
#include "commands/ScoreFiles.h"
#include "document/OutputFile.h"
#include "interchange/MidiFileWriter.h"
#include "interchange/ScorePerformance.h"
#include "qtdraw/PageJobs.h"
#include "render/RecordingTarget.h"
#include "walk/DrawScore.h"

namespace ulvo {

namespace {

constexpr int PngDpi = 300;

std::string LowerExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return extension;
}

// NAME-N.EXT for page n of several.
std::string PagePath(const std::string& path, int page) {
  const std::size_t dot = path.rfind('.');
  return path.substr(0, dot) + "-" + std::to_string(page) + path.substr(dot);
}

// The printed pages: laid out once with the printer's widths, then each
// page replayed into its file (a PDF holds them all).
bool WritePages(const Document& doc, const LayoutOptions& options, const std::string& path, PageFormat format,
                std::string& error, const std::function<bool(double)>& progress) {
  Document copy = doc;
  RecordingTarget unusedScreen;
  Platform quiet;
  Layout L(copy, unusedScreen, quiet);
  L.options = options;
  L.widths = PenWidths::Printer();
  const int pages = PagesNeeded(copy, L.options);
  const PageInfo info{doc.Extension.Title, doc.Extension.Composer};
  if (pages == 1) {
    std::unique_ptr<PrintJob> page = MakeFileJob(path, format, PngDpi, error, info);
    if (!page) return false;
    DrawOnPrinter(L, page->Target());
    DrawScore(L);
    return page->EndDocument(error);
  }
  RecordingTarget paper;
  DrawOnPrinter(L, paper);
  DrawScore(L);
  std::vector<int> all(static_cast<std::size_t>(pages));
  for (int n = 1; n <= pages; ++n) all[static_cast<std::size_t>(n - 1)] = n;
  const auto fileOf = [&](int n) { return format == PageFormat::Pdf ? path : PagePath(path, n); };
  int written = 0;
  const auto pageDone = [&](int done) {
    written = done;
    return !progress || progress(static_cast<double>(done) / pages);
  };
  if (WriteRecordedPages(paper, all, format, PngDpi, fileOf, error, pageDone, info)) return true;
  // Stopped or failed part way: the pictures of this export go too.
  if (format != PageFormat::Pdf)
    for (int n = 1; n <= written; ++n) std::remove(fileOf(n).c_str());
  return false;
}

}  // namespace

bool ExportScore(const Document& doc, const LayoutOptions& options, int program, const std::string& path,
                 std::string& error, bool exactAlters, const std::function<bool(double)>& progress) {
  if (PageFormat format; PageFormatOf(path, format)) return WritePages(doc, options, path, format, error, progress);
  const std::string extension = LowerExtension(path);
  if (extension == "mid" || extension == "midi" || extension == "wav") {
    const music::Music music = interchange::MusicOf(doc);
    const interchange::Performance performance = interchange::PerformDocument(doc, music, 0, program);
    if (extension != "wav") return WriteOutputFile(path, interchange::MidiFileBytes(performance), error);
    return audio::RenderWavFile(performance, {}, path, error, progress);
  }
  if (extension == "musicxml" || extension == "mxl") {
    interchange::ExportOptions xml;
    xml.musicXml.exactAlters = exactAlters;
    return interchange::WriteScoreFile(doc, path, xml, error);
  }
  error = "Bu dosya türü dışa aktarılamıyor: uzantı .pdf, .svg, .png, .mid, .wav, .musicxml ya da .mxl olmalı.";
  return false;
}

}  // namespace ulvo
