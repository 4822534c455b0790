#pragma once
// What every ulvo-cli command reads from its command line: the score (a .ulv
// file or --text), the signatures for a score that has none, the cursor and
// the beam slope, and the document built from them.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo::cli {

// Bad input: reported as one line on stderr, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments after the command's name, read one at a time. Options take
// their value as the next argument or after "=" ("--time 3/4", "--time=3/4").
class ArgList {
 public:
  ArgList(int argc, char** argv, int first);
  bool Done() const { return next_ >= items_.size(); }
  // The next argument; for "--name=value" the name, keeping the value for Value.
  std::string Take();
  // The value of the option just taken; a UsageError when there is none.
  std::string Value(const std::string& option);
  // Called after an option without a value: a UsageError if one was given.
  void NoValue(const std::string& option);

 private:
  std::vector<std::string> items_;
  std::size_t next_ = 0;
  std::optional<std::string> inlineValue_;
};

struct CommonOptions {
  std::optional<std::string> file;  // FILE.ulv
  std::optional<std::string> text;  // --text, UTF-8
  TimeSignature time;               // --time, for a score without signatures
  KeySignature key;                 // --key
  bool timeOrKeyGiven = false;
  bool fixedSlope = false;          // --fixed-slope
  int cursor = 0;                   // --cursor
};

// A command's own options: given an option's name, takes its value from args
// if it has one and returns true; false when the command does not know it.
using ExtraOption = std::function<bool(const std::string& name, ArgList& args)>;

// Reads the whole command line: the common options, the command's own ones,
// and one FILE or --text. Throws UsageError.
CommonOptions ParseOptions(ArgList& args, const ExtraOption& extra = {});

// The parts of the option values, each throwing UsageError with a clear text.
TimeSignature ParseTime(const std::string& value);
KeySignature ParseKey(const std::string& value);
int ParseInt(const std::string& option, const std::string& value, int low, int high);

// Builds the document the options describe: the file's or the text's score
// with its signatures, the cursor, LineSlots. Notes on stderr when a short-form
// file takes the command line's signatures. Throws UsageError.
void SetUpDocument(const CommonOptions& options, Document& doc);
// The layout settings the options carry (the beam slope).
void ApplyLayoutOptions(const CommonOptions& options, Layout& L);

// Runs a command body, turning a UsageError or any other failure into one
// line on stderr and exit status 2.
int Guarded(const std::function<int()>& body);
void ErrorLine(const std::string& text);  // "ulvo-cli: text" on stderr, made printable
// The text with the control characters a terminal would obey (C0, DEL and C1)
// written as \xNN, so that a file name cannot move the cursor, clear the
// screen or retitle the window.
std::string Printable(std::string_view text);

}  // namespace ulvo::cli
