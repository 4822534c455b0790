#pragma once
// Saving a file so that it holds either its old or its new content, never a
// torn mix, and stays what it was: the same kind of file, owner, group, mode
// and hard links. The new content goes to a fresh file beside the old one that
// is renamed over it; where a rename could not keep the file as it was (no
// right to give it its owner, more than one hard link, no room or no right in
// its folder) the file is written in place, with its old content first copied
// safely beside it or into the cache folder, and put back if the write fails.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace ulvo {

// The system calls through which a save can run out of room or fail on the
// disk. The program uses the system's; tests put failures in their place.
class SaveCalls {
 public:
  virtual ~SaveCalls() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset);
  virtual int Sync(int fd);
};

struct SavePlaces {
  // Where the old content of a file written in place is kept when its own
  // folder has no room or no right for it.
  std::string cacheFolder;
  // $XDG_CACHE_HOME/ulvo, or ~/.cache/ulvo.
  static SavePlaces FromEnvironment();
};

// Writes bytes to path as described above. A symbolic link stays a link: the
// file it names (possibly not there yet) is written. A path that names
// something other than a regular file, or a file the saver may not write, is
// refused and nothing is created or replaced. False with a description (in
// Turkish, naming the path, and the copy of the old content if one is left).
// A file that does not exist yet is made with newMode (less the umask); an
// existing one keeps its own.
[[nodiscard]] bool SaveFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                    const SavePlaces& places, SaveCalls& calls, mode_t newMode = 0666);

}  // namespace ulvo
