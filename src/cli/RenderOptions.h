#pragma once
// The command line of `ulvo-cli render`, read alike by ulvo-cli (which writes
// the kinds it can without Qt) and by ulvo-cli-render (which draws with Qt):
//   ulvo-cli render [OPTIONS] (INPUT... | --text TEXT) -o OUT [--format EXT]
//                   [--screen] [--dpi N] [--page N] [--exact-alters] [--usul] [--transpose N]
//                   [--layout measure|slots] [--jobs N]
#include <optional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/RenderFormats.h"

namespace ulvo::cli {

struct RenderRequest {
  CommonOptions common;             // the score options (--text, --time, --key, ...)
  std::vector<std::string> inputs;  // the score files in order; none with --text
  std::string out;                  // -o
  bool toFolder = false;            // -o names a folder: each input I goes to OUT/<stem of I>.EXT
  const OutputFormat* format = nullptr;
  bool screen = false;              // the screen image instead of the printed page
  bool exactAlters = false;         // --exact-alters: MusicXML alters exact everywhere
  bool usul = false;                // --usul: the usul's percussion in .mid and .wav
  int dpi = 150;
  std::optional<int> page;          // --page N: that page alone
  int transpose = 0;                // --transpose N: the written notes moved by N komas
  std::optional<bool> measureLayout;  // --layout measure|slots: over the document's own choice
  int jobs = 0;                     // --jobs N: inputs worked on at once; 0: one for every core
};

// Reads and checks the whole command line (argv[1] is "render"); throws
// UsageError for anything a run cannot start with.
RenderRequest ParseRenderRequest(int argc, char** argv);

// Whether the request is drawn with Qt (by ulvo-cli-render).
bool NeedsQt(const RenderRequest& request);

// The file input is written to: -o itself, or in the folder -o names.
std::string OutputPathFor(const RenderRequest& request, const std::string& input);

}  // namespace ulvo::cli
