#pragma once

namespace ulvo::cli {

// A render run lays out score after score, each layout filling vectors of a
// megabyte or more and letting them go. The C library would hand blocks that
// large back to the system at once and fault every page of the next one in
// again; this keeps what is freed for the next layout instead. Nothing is
// drawn or written differently.
void KeepFreedMemoryForReuse();

}  // namespace ulvo::cli
