#pragma once
// The sub-commands of ulvo-cli. Each gets the whole command line (argv[1] is
// its own name) and returns the exit status: 0 done, 2 bad input (render:
// 1 when an input failed).

namespace ulvo::cli {

// Writes scores as pages (PDF, SVG, PNG) or files of other kinds; the Qt
// kinds run in ulvo-cli-render (RunQtRender).
int RunRender(int argc, char** argv);
int RunQtRender(int argc, char** argv);
// Prints every drawing call of one layout walk, then the caret and duration.
int RunTrace(int argc, char** argv);
// Types keys into a score as the editor would.
int RunType(int argc, char** argv);
// The bar check of score files: exit 1 when a bar does not add up, 2 when a
// file cannot be read.
int RunCheck(int argc, char** argv);

}  // namespace ulvo::cli
