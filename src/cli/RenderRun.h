#pragma once
// One run of `ulvo-cli render`: every input read and written in turn. A
// failing input is reported on stderr with its name and the reason, and the
// others go on.
#include "cli/RenderOptions.h"

namespace ulvo::cli {

// Writes every input of the request with write. Returns the exit status:
// 0 when all were written, 1 when any failed.
int RenderAll(const RenderRequest& request, WriteScore write);

}  // namespace ulvo::cli
