// ulvo-cli-render: the render command of ulvo-cli, in a program of its own
// so that ulvo-cli's other commands run without loading Qt.
#include "cli/Commands.h"

int main(int argc, char** argv) { return ulvo::cli::RunQtRender(argc, argv); }
