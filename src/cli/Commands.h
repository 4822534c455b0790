#pragma once
// The sub-commands of ulvo-cli. Each gets the whole command line (argv[1] is
// its own name) and returns the exit status: 0 done, 2 bad input.

namespace ulvo::cli {

// Writes the page as PDF, SVG or PNG.
int RunRender(int argc, char** argv);
// Prints every drawing call of one layout walk, then the caret and duration.
int RunTrace(int argc, char** argv);
// Types keys into a score as the editor would.
int RunType(int argc, char** argv);

}  // namespace ulvo::cli
