// ulvo-cli type: keys typed into a score as the editor takes them, with the
// drawing calls and beeps of every key, then the state they leave.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/BlockOptions.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "document/FileFormat.h"
#include "walk/DrawScore.h"
#include "render/RecordingPage.h"
#include "edit/Editor.h"
#include "edit/KeyNames.h"
#include "score/TextChecks.h"
#include "score/Utf.h"

namespace ulvo::cli {

namespace {

struct TypeOptions {
  CommonOptions common;
  std::optional<std::string> save;  // --save OUT.ulv
  BlockOptions block;               // --title, --tempo, --no-page-limit, ...
  bool quiet = false;               // --quiet: only the state the keys leave
  std::vector<std::string> keys;    // after "--"
};

// The options before "--". Without FILE.ulv or --text the typing begins in a
// new, empty document with the signatures of --time and --key.
TypeOptions ReadOptions(int argc, char** argv) {
  TypeOptions o;
  int end = argc;
  for (int k = 2; k < argc; ++k) {
    if (std::strcmp(argv[k], "--") == 0) {
      end = k;
      break;
    }
  }
  for (int k = end + 1; k < argc; ++k) {
    if (argv[k][0] == '\0') throw UsageError("an empty key (a blank is \" \")");
    o.keys.emplace_back(argv[k]);
  }

  bool scoreGiven = false;
  const ExtraOption extra = [&](const std::string& name, ArgList& args) {
    if (name == "--save") {
      if (o.save) throw UsageError("--save given twice");
      o.save = args.Value(name);
      return true;
    }
    if (o.block.Take(name, args)) return true;
    if (name == "--quiet") {
      args.NoValue(name);
      o.quiet = true;
      return true;
    }
    if (name == "--text" || name.empty() || name[0] != '-') scoreGiven = true;
    return false;
  };
  std::vector<char*> items(argv, argv + end);
  try {
    ArgList args(static_cast<int>(items.size()), items.data(), 2);
    o.common = ParseOptions(args, extra);
    return o;
  } catch (const UsageError&) {
    if (scoreGiven) throw;
  }
  // No score named: read the same options again as an empty text.
  static char textOption[] = "--text";
  static char emptyText[] = "";
  items.push_back(textOption);
  items.push_back(emptyText);
  o.save.reset();
  o.block = {};
  o.quiet = false;
  ArgList args(static_cast<int>(items.size()), items.data(), 2);
  o.common = ParseOptions(args, extra);
  return o;
}

// The calls and beeps since the last key; nothing when quiet.
std::string TraceOf(RecordingTarget& screen, bool quiet) {
  std::string out = quiet ? std::string() : screen.Trace();
  screen.calls.clear();
  return out;
}

void Write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int RunType(int argc, char** argv) {
  return Guarded([&] {
    const TypeOptions o = ReadOptions(argc, argv);
    // Beeps go into the trace among the drawing calls; closing the window is noted.
    RecordingPage page;
    Document& doc = page.doc;
    RecordingTarget& screen = page.screen;
    RecordingPlatform& platform = page.platform;
    Layout& L = page.layout;
    SetUpDocument(o.common, doc);
    if (o.block.ApplyTo(doc.Extension)) doc.Modified = true;
    if (!IsOnTokenBoundary(doc))
      throw UsageError("--cursor " + std::to_string(doc.CursorPos) + " stands inside a token");
    ApplyLayoutOptions(o.common, L);
    Editor editor(L);
    DrawScore(L);
    Write(TraceOf(screen, o.quiet));

    for (const std::string& key : o.keys) {
      if (!o.quiet) Write("key " + key + "\n");
      PressKey(editor, key);
      Write(TraceOf(screen, o.quiet));
      if (platform.closed) {
        Write("close\n");
        break;
      }
    }

    std::string out = "text " + JsonString(doc.ScoreText) + "\n";
    out += "cursor " + std::to_string(doc.CursorPos) + "\n";
    out += "duration " + U16ToUtf8(std::u16string(1, doc.CurrentDuration)) + "\n";
    out += "modified " + std::string(doc.Modified ? "1" : "0") + "\n";
    out += CaretTraceLine(L.caret.CaretX, L.caret.CaretY, L.caret.Page) + "\n";
    Write(out);
    if (std::fflush(stdout) != 0) throw UsageError("cannot write the trace");

    if (o.save) {
      // Past a file size limit the write fails and says so instead of the
      // signal ending the program.
      std::signal(SIGXFSZ, SIG_IGN);
      std::string error;
      if (!WriteDocumentFile(doc, *o.save, error)) {
        ErrorLine(error);
        return 1;
      }
    }
    return 0;
  });
}

}  // namespace ulvo::cli
