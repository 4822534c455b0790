#pragma once
// What `ulvo-cli render` reads and writes, by file name extension: one table
// for the outputs and one for the inputs. A kind listed without its writer or
// reader is known but not written or read yet.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Options.h"
#include "platform/Platform.h"
#include "score/Document.h"
#include "walk/LayOut.h"

namespace ulvo::cli {

// One score to write: the document, where, and how.
struct ScoreJob {
  Document& doc;
  bool fixedSlope = false;  // the beam slope option
  std::string out;          // the file to write
  int dpi = 150;            // pictures (PNG, and the screen image)
  bool screen = false;      // the screen image, red marks and caret included
  Platform& platform;       // message boxes of the drawing go here
  int pages = 1;            // the pages the score fills
  int page = 0;             // --page N: that page alone under `out`; 0: every page
  bool exactAlters = false; // MusicXML: every alter exact (else as MuseScore 3 reads them)
  bool usul = false;        // .mid and .wav: the usul's percussion
  // How the printed layout of doc as it stands is reached, when the
  // reading kept it: a print walks it once.
  const LayoutRoute* printed = nullptr;
};

// The pages a job writes: the chosen one, or every page.
std::vector<int> PagesToWrite(const ScoreJob& job);
// Where page goes: `out` itself for a score of one page or a chosen page;
// STEM-N.EXT (STEM: `out` without its extension) for each page of several.
std::string PageFileName(const ScoreJob& job, int page);

// Writes the job's file; false with a description.
using WriteScore = bool (*)(const ScoreJob& job, std::string& error);

struct OutputFormat {
  std::string_view extension;  // lower case, without the dot
  std::string_view name;       // for messages
  bool startsQt;               // written by ulvo-cli-render, the Qt program beside ulvo-cli
  bool pages;                  // a page or pages of the score (--page, --screen)
  WriteScore write;            // written by ulvo-cli itself without Qt; null for the Qt kinds
};

// The output kind of an extension (any case, without the dot); null when
// the extension names none.
const OutputFormat* FindOutputFormat(std::string_view extension);
// Known but not written yet: no writer here and none in ulvo-cli-render.
bool NotYet(const OutputFormat& format);
// "pdf, png, svg, …" for messages.
std::string OutputExtensions();

// What a reading learnt of the score's printed layout, with the default
// options (an import choosing its page limit): the pages it runs onto when
// the pages grow, and how a print of it is laid out in one walk. 0 and none
// when not laid out.
struct ReadLayout {
  int pagesWhenGrowing = 0;
  std::shared_ptr<const LayoutRoute> printed;
};

// Reads the score in path into doc, with the signatures of options for a
// score that has none; false with a description. A reading that laid the
// score out says so in laid; else it is left as it is.
// What the reading has to say (what an import could not hold) goes to
// platform, in the order of the run's inputs.
using ReadScore = bool (*)(const std::string& path, const CommonOptions& options, Document& doc, ReadLayout& laid,
                           Platform& platform, std::string& error);

struct InputFormat {
  std::string_view extension;
  std::string_view name;
  ReadScore read;  // null: not read yet
};

// The input kind of path by its extension (any case); any other extension,
// or none, is a .ulv file.
const InputFormat& FindInputFormat(const std::string& path);

}  // namespace ulvo::cli
