#pragma once
// Files the program makes from a score (pages, pictures, exports, sound) are
// written whole or not at all: the bytes go to a new file beside the target
// under a name nobody can guess (opened so that it never follows a link),
// every write and the close are checked, and only a complete file takes the
// target's place. On any failure the temporary file is removed and the old
// target stays as it was.
//
// The target stays what it was: a symbolic link stays a link (the file it
// names is written), something other than a regular file (a folder, a FIFO,
// a device) is refused, and a file's mode, owner and group are given to the
// new one. Where a rename could not keep it so (more hard links than one, an
// owner the writer cannot give), the complete file is saved over the old one
// in place by the score's safe save (SafeSave.h).
//
// The writes are not forced to the disk one by one (no fsync): a made file
// can be made again, and a run of a hundred pages would otherwise wait for
// the disk a hundred times. The score itself is saved by FileFormat.h's
// writer, which does wait.
#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace ulvo {

// The system calls the writer makes on the new file, replaceable so that a
// test can make them fail as a full disk or a failing device would.
struct FileWriteCalls {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*close)(int fd);
  static FileWriteCalls System();
};

// One output file written piece by piece: Open, Write (or Stream) as often
// as needed, then Commit. Destroyed without a successful Commit, it leaves
// nothing behind and the old target untouched.
class OutputFile {
 public:
  explicit OutputFile(std::string path, const FileWriteCalls& calls = FileWriteCalls::System());
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Makes the temporary file; false with a description (Turkish, naming the
  // path) when the target is no regular file or nothing can be made beside it.
  [[nodiscard]] bool Open(std::string& error);
  // Appends bytes; false once any write has failed (Commit then says why).
  bool Write(std::string_view bytes);
  // The same file as a stream, buffered; it goes bad when a write fails.
  std::ostream& Stream();
  // Puts the complete file in the target's place; false with a description.
  [[nodiscard]] bool Commit(std::string& error);
  // Gives the file up: the temporary is removed.
  void Discard();

 private:
  class Buffer;
  std::string path_;       // as given, for messages
  std::string target_;     // after symbolic links
  FileWriteCalls calls_;
  std::string temporary_;
  int fd_ = -1;
  int err_ = 0;            // the first failure
  bool exists_ = false;
  bool ownerKept_ = true;  // the new file has the old one's owner and group
  struct stat old_ {};
  std::unique_ptr<Buffer> buffer_;
  std::unique_ptr<std::ostream> stream_;
};

// The file path leads to over symbolic links, link after link; a link that
// leads nowhere yet names the file an output would create.
std::string LinkTarget(std::string path);

// Writes bytes as the file at path, as above. False with a description
// (Turkish, naming the path) on failure.
[[nodiscard]] bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error,
                     const FileWriteCalls& calls = FileWriteCalls::System());

}  // namespace ulvo
