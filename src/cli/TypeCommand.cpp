#include "cli/Commands.h"
#include "cli/Options.h"

namespace ulvo::cli {

int RunType(int, char**) {
  ErrorLine("type is not available yet");
  return 2;
}

}  // namespace ulvo::cli
