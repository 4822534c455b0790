#include "cli/RenderFormats.h"

#include <algorithm>

#include "cli/CoreWriters.h"
#include "score/PlainText.h"

namespace ulvo::cli {

namespace {

// ┌─────────────────────────────────────────────────────────────────────────┐
// │ The outputs of `ulvo-cli render`. PDF and PNG are drawn with Qt by      │
// │ ulvo-cli-render; the others are written here without Qt. A row without │
// │ a writer is refused as "not yet" (exit status 2).                       │
// └─────────────────────────────────────────────────────────────────────────┘
constexpr OutputFormat Outputs[] = {
    // extension   name                          Qt     pages  writer
    {"pdf",        "PDF",                        true,  true,  nullptr},
    {"png",        "PNG",                        true,  true,  nullptr},
    {"svg",        "SVG",                        false, true,  WriteSvgPage},
    {"mid",        "MIDI",                       false, false, WriteMidiFile},
    {"wav",        "WAV",                        false, false, WriteWavFile},
    {"musicxml",   "MusicXML",                   false, false, WriteInterchangeFile},
    {"mxl",        "sıkıştırılmış MusicXML",     false, false, WriteInterchangeFile},
    {"ulv",        "Ulvo nota dosyası",          false, false, WriteUlvFile},
};

// The inputs: a reader for each kind of file. Any other extension is read
// as .ulv.
constexpr InputFormat Inputs[] = {
    {"musicxml", "MusicXML", ReadImportedFile},
    {"xml", "MusicXML", ReadImportedFile},
    {"mxl", "sıkıştırılmış MusicXML", ReadImportedFile},
    {"mu2", "mu2", ReadImportedFile},
};
constexpr InputFormat UlvInput{"ulv", "Ulvo nota dosyası", ReadUlvFile};

std::string Lower(std::string_view text) { return AsciiLower(text); }

}  // namespace

std::vector<int> PagesToWrite(const ScoreJob& job) {
  if (job.page > 0) return {job.page};
  std::vector<int> all;
  for (int k = 1; k <= job.pages; ++k) all.push_back(k);
  return all;
}

std::string PageFileName(const ScoreJob& job, int page) {
  if (job.page > 0 || job.pages == 1) return job.out;
  const std::size_t slash = job.out.rfind('/');
  const std::size_t dot = job.out.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? job.out.substr(0, dot) : job.out;
  const std::string extension = hasExtension ? job.out.substr(dot) : std::string();
  return stem + "-" + std::to_string(page) + extension;
}

const OutputFormat* FindOutputFormat(std::string_view extension) {
  const std::string lower = Lower(extension);
  for (const OutputFormat& format : Outputs)
    if (format.extension == lower) return &format;
  return nullptr;
}

bool NotYet(const OutputFormat& format) { return !format.startsQt && !format.write; }

std::string OutputExtensions() {
  std::string out;
  for (const OutputFormat& format : Outputs) {
    if (!out.empty()) out += ", ";
    out += format.extension;
  }
  return out;
}

const InputFormat& FindInputFormat(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return UlvInput;
  const std::string extension = Lower(std::string_view(path).substr(dot + 1));
  for (const InputFormat& format : Inputs)
    if (format.extension == extension) return format;
  return UlvInput;
}

}  // namespace ulvo::cli
