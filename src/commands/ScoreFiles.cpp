/*
 * Turns files into scores and scores into files, choosing the format by extension. Reading goes
 * from bytes through a format's reader to a SourceScore, which Imported builds into a ScoreFile
 * and lays out to settle its page limit; .ulv files skip that conversion. Writing encodes the
 * whole document in memory before the output file is touched.
 */
#include "commands/ScoreFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "document/OutputFile.h"
#include "interchange/DocumentMusic.h"
#include "interchange/MidiFileWriter.h"
#include "interchange/Mu2Reader.h"
#include "interchange/MusicXmlReader.h"
#include "interchange/MxlArchive.h"
#include "interchange/ScoreBuilder.h"
#include "music/PlaybackOrder.h"
#include "score/Codepage.h"
#include "score/PlainText.h"
#include "walk/LayOut.h"

namespace ulvo::interchange {

namespace {

// Far beyond any score in these formats; a larger file is not read into memory.
constexpr std::streamoff MaxInputBytes = 64 << 20;

// The extension keeps its dot and is lowered: "x/Piece.MXL" gives ".mxl". A dot before the last
// slash belongs to a directory, so "a.b/score" gives an empty string.
std::string Extension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return AsciiLower(path.substr(dot));
}

// The imported score as a file, with the page limit it needs.
ScoreReading Imported(const SourceScore& source, ImportReport& report) {
  ScoreReading out;
  out.file = BuildScore(source, report);
  out.imported = true;
  // Checked before any layout, so a text over the limit returns with ok false, no page count and
  // no route.
  if (out.file.ScoreText.size() > static_cast<std::size_t>(MaxScoreLength)) {
    out.error = "Dönüştürülen nota metni " + std::to_string(out.file.ScoreText.size()) +
                " karakter; bir nota metni en çok " + std::to_string(MaxScoreLength) + " karakter olabilir.";
    return out;
  }
  // A name written "?" is one the source does not know, "-" one the piece
  // has not (the lyricist of a piece for instruments): none.
  for (std::u16string* name : {&out.file.Extension.Composer, &out.file.Extension.Lyricist})
    if (*name == u"?" || *name == u"-") name->clear();
  // A piece brought in from elsewhere reads best broken at its bar lines.
  out.file.Extension.MeasureLayout = true;
  // A copy, so the cleared names and MeasureLayout must be set before it. The page limit found
  // below goes into out.file alone.
  const Document doc = DocumentOf(out.file);
  // One page only where it fits one printed and on the screen: where the
  // systems move apart by their ink (lyrics, lifted marks) the two may part
  // by a page. The printed count is what a render writes.
  LayoutOptions paper;
  paper.Medium = Medium::Paper;
  auto printed = std::make_shared<LayoutRoute>();
  out.pagesWhenGrowing = LayOutOnGrowingPages(doc, paper, printed.get()).pages;
  // Both counts must be 1: with one page printed but two on the screen the limit stays off. When
  // the printed count is already above 1, the screen layout is not run.
  out.file.Extension.PageLimit = out.pagesWhenGrowing <= 1 && LayOutOnGrowingPages(doc).pages <= 1;
  // Under the page limit the route is the same while no walk of it left
  // the first page.
  if (!out.file.Extension.PageLimit || printed->pagesReached == 1) out.printed = std::move(printed);
  out.report = report.Lines();
  for (const music::Measure& m : BarsThatDoNotAddUp(doc))
    out.bars.push_back("Süreleri tutmayan " + music::BarFindingText(m));
  out.ok = true;
  return out;
}

// The stems as the page draws them, for the MusicXML export.
std::vector<int16_t> DrawnStems(const Document& doc) { return LayOutOnGrowingPages(doc).walk.StemDirections; }

bool ReadBytes(const std::string& path, std::string& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "\"" + path + "\" açılamadı: " + std::strerror(errno) + ".";
    return false;
  }
  // The size is taken from the end position, so the limit can be tested before memory is set
  // aside.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // A failed seek makes tellg return -1, which the first test catches. A file of exactly 67108864
  // bytes still passes.
  if (size < 0 || size > MaxInputBytes) {
    error = "\"" + path + "\" okunamadı: bir nota dosyası olamayacak kadar büyük ya da bir dosya değil.";
    return false;
  }
  in.seekg(0);
  bytes.assign(static_cast<std::size_t>(size), '\0');
  // A read shorter than size sets the stream's fail state and is refused. An empty file reads zero
  // bytes and succeeds, leaving it to the format's reader.
  if (!in.read(bytes.data(), size)) {
    error = "\"" + path + "\" okunamadı.";
    return false;
  }
  return true;
}

}  // namespace

// OpenScoreAt and ReadScoreFile both ask here, so they agree on which paths are imports. The list
// differs from OutputFormat's: .xml and .mu2 can be read but not written, and .mid can be written
// but is not recognised here.
ScoreFormat InputFormat(std::string_view path) {
  const std::string ext = Extension(path);
  if (ext == ".musicxml" || ext == ".xml") return ScoreFormat::MusicXml;
  if (ext == ".mxl") return ScoreFormat::CompressedMusicXml;
  if (ext == ".mu2") return ScoreFormat::EventFile;
  return ScoreFormat::Ulvo;
}

std::optional<ScoreFormat> OutputFormat(std::string_view path) {
  const std::string ext = Extension(path);
  if (ext == ".musicxml") return ScoreFormat::MusicXml;
  if (ext == ".mxl") return ScoreFormat::CompressedMusicXml;
  if (ext == ".mid") return ScoreFormat::Midi;
  if (ext == ".ulv") return ScoreFormat::Ulvo;
  return std::nullopt;
}

ScoreReading ReadScore(std::string_view bytes, ScoreFormat format) {
  ScoreReading out;
  ImportReport report;
  switch (format) {
    case ScoreFormat::Ulvo:
    // A .ulv score is taken as parsed: imported stays false, and no report, bar check or layout is
    // made.
    case ScoreFormat::Midi: {
      ReadOutcome read = ParseDocument(bytes);
      out.ok = read.ok;
      out.error = std::move(read.error);
      out.file = std::move(read.file);
      return out;
    }
    case ScoreFormat::CompressedMusicXml: {
      const MxlContent content = UnpackMxl(bytes);
      if (!content.ok) {
        out.error = content.error;
        return out;
      }
      // The unpacked text takes the plain MusicXML path, so both kinds get the same import rules.
      // The recursion is one level deep.
      return ReadScore(content.musicXml, ScoreFormat::MusicXml);
    }
    case ScoreFormat::MusicXml: {
      MusicXmlReading read = ReadMusicXml(bytes, report);
      if (!read.ok) {
        out.error = std::move(read.error);
        return out;
      }
      return Imported(read.score, report);
    }
    case ScoreFormat::EventFile: {
      Mu2Reading read = ReadMu2(bytes, report);
      if (!read.ok) {
        out.error = std::move(read.error);
        return out;
      }
      return Imported(read.score, report);
    }
  }
  return out;
}

ScoreReading ReadScoreFile(const std::string& path) {
  const ScoreFormat format = InputFormat(path);
  if (format == ScoreFormat::Ulvo) {
    ReadOutcome read = ReadDocumentFile(path);
    // The values follow the member order of ScoreReading; a member added or moved there must be
    // matched here.
    return {read.ok, std::move(read.error), std::move(read.file), false, {}, {}, 0, {}};
  }
  ScoreReading out;
  std::string bytes;
  if (!ReadBytes(path, bytes, out.error)) return out;
  out = ReadScore(bytes, format);
  // ReadScore sees only bytes and cannot name the file, so the path is put in front of its error
  // here.
  if (!out.ok) out.error = "\"" + path + "\" açılamadı. " + out.error;
  return out;
}

Document DocumentOf(const ScoreFile& file) {
  Document doc;
  doc.KeySignature = file.KeySignature;
  doc.TimeSignature = file.TimeSignature;
  doc.ScoreText = file.ScoreText;
  doc.Extension = file.Extension;
  // Comes after the signatures and text are in place, the same order the signature dialog keeps.
  doc.UpdateLineSlots();
  return doc;
}

EncodedScore EncodeScore(const Document& doc, ScoreFormat format, const ExportOptions& options) {
  EncodedScore out;
  switch (format) {
    case ScoreFormat::Ulvo:
      // Text the code page cannot hold is refused before encoding, so ok stays false and no bytes
      // are given.
      if (!EncodeWindows1254(doc.ScoreText)) {
        out.error = "Nota metninde Windows-1254 kod sayfasının saklayamadığı bir karakter var.";
        return out;
      }
      out.bytes = EncodeDocument(doc);
      break;
    case ScoreFormat::MusicXml:
      // DrawnStems is passed as a function, which lays the document out when called.
      out.bytes = MusicXmlText(doc, &DrawnStems, options.musicXml, &out.report);
      break;
    case ScoreFormat::CompressedMusicXml:
      if (!PackMxl(MusicXmlText(doc, &DrawnStems, options.musicXml, &out.report), out.bytes, out.error)) return out;
      break;
    case ScoreFormat::Midi: {
      const music::Music m = MusicOf(doc);
      PlaySettings settings;
      settings.ahenk = doc.Extension.Ahenk;
      settings.tempo = TempoOf(doc);
      settings.time = doc.TimeSignature;
      // The notes are performed in playback order, not in the order written, with the document's
      // own ahenk, tempo and time signature.
      out.bytes = MidiFileBytes(Perform(m, music::PlaybackOrder(m), settings));
      break;
    }
    case ScoreFormat::EventFile:
      out.error = "Olay dosyası (.mu2) yazılamaz; yalnız okunur.";
      return out;
  }
  out.ok = true;
  return out;
}

bool WriteScoreFile(const Document& doc, const std::string& path, const ExportOptions& options, std::string& error,
                    std::vector<std::string>* report) {
  const std::optional<ScoreFormat> format = OutputFormat(path);
  if (!format) {
    error = "\"" + path + "\" yazılamadı: uzantısı .musicxml, .mxl, .mid ya da .ulv olmalı.";
    return false;
  }
  // A .ulv file goes through the same writer as a save, so EncodeScore is not used for it.
  if (*format == ScoreFormat::Ulvo) return WriteDocumentFile(doc, path, error);
  const EncodedScore encoded = EncodeScore(doc, *format, options);
  // Added before the ok test, so lines gathered by an encoding that then failed still reach the
  // caller.
  if (report) report->insert(report->end(), encoded.report.begin(), encoded.report.end());
  if (!encoded.ok) {
    error = "\"" + path + "\" yazılamadı: " + encoded.error;
    return false;
  }
  return WriteOutputFile(path, encoded.bytes, error);
}

}  // namespace ulvo::interchange
