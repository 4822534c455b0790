#pragma once
// Scores read and written by the extension of their file name (any case):
// what `ulvo-cli render` and the editor's Aç and "Dışa aktar" call. Both lay
// the page out: a MusicXML export takes its stems and beams from it, an
// import its page limit.
//
// Read: .musicxml and .xml as MusicXML, .mxl as compressed MusicXML, .mu2
// as the makam corpus's event file; every other name as a .ulv file. An
// imported score comes with the report of what it could not hold and with
// the page limit off when it needs more than one page.
// Written: .musicxml, .mxl, .mid and .ulv.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/FileFormat.h"
#include "interchange/MusicXmlWriter.h"
#include "walk/LayOut.h"

namespace ulvo::interchange {

enum class ScoreFormat { Ulvo, MusicXml, CompressedMusicXml, EventFile, Midi };

// The format a file is read in: by its extension, .ulv for any other.
ScoreFormat InputFormat(std::string_view path);
// The format a file is written in; none for an extension no writer has.
std::optional<ScoreFormat> OutputFormat(std::string_view path);

struct ScoreReading {
  bool ok = false;
  std::string error;  // Turkish, naming the file, when not ok
  ScoreFile file;
  // Converted from another format: it opens untitled and modified, and the
  // source is never written over.
  bool imported = false;
  // What the import could not hold, one line each with its measures.
  std::vector<std::string> report;
  // The bar check of an imported score: the bars whose durations do not add
  // up to their time signature, one line each.
  std::vector<std::string> bars;
  // An import: the printed pages its text runs onto when the pages grow,
  // laid out with the default options (on paper) to choose its page limit;
  // 0 when not laid out.
  int pagesWhenGrowing = 0;
  // An import: how the printed layout of the score as read (on paper, with
  // the default options and its page limit) was reached, for a print of it
  // to walk once; none when not laid out.
  std::shared_ptr<const LayoutRoute> printed;
};

// Reads the bytes of a score in the given format (.ulv bytes too).
ScoreReading ReadScore(std::string_view bytes, ScoreFormat format);
ScoreReading ReadScoreFile(const std::string& path);

// The document a reading holds (signatures, text, block; nothing else set).
Document DocumentOf(const ScoreFile& file);

struct ExportOptions {
  MusicXmlOptions musicXml;
};

struct EncodedScore {
  bool ok = false;
  std::string bytes;
  std::string error;  // Turkish, when not ok
  std::vector<std::string> report;  // what could not be written, a line each
};
// The bytes of the document in a format (.ulv: the file exactly as a save writes it).
EncodedScore EncodeScore(const Document& doc, ScoreFormat format, const ExportOptions& options = {});

// Writes the document to path in the format its extension names, whole or
// not at all (a new file renamed over the old one). False with a Turkish
// description naming the path: an extension no writer has, or a failed write.
// What the format could not hold is added to report, a line each.
[[nodiscard]] bool WriteScoreFile(const Document& doc, const std::string& path, const ExportOptions& options, std::string& error,
                    std::vector<std::string>* report = nullptr);

}  // namespace ulvo::interchange
