#pragma once
// Files the program makes from a score (pages, pictures, exports) are written
// whole or not at all: the bytes go to a new file beside the target under a
// name nobody can guess, every write and the close are checked, and only a
// complete file is renamed over the target. On any failure the temporary file
// is removed and the old target stays as it was.
//
// The writes are not forced to the disk one by one (no fsync): a made file
// can be made again, and a run of a hundred pages would otherwise wait for
// the disk a hundred times. The score itself is saved by FileFormat.h's
// writer, which does wait.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace ulvo {

// The system calls the writer makes on the new file, replaceable so that a
// test can make them fail as a full disk or a failing device would.
struct FileWriteCalls {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*close)(int fd);
  static FileWriteCalls System();
};

// Writes bytes as the file at path (through symbolic links to the file they
// name). False with a description (Turkish, naming the path) on failure.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error,
                     const FileWriteCalls& calls = FileWriteCalls::System());

}  // namespace ulvo
