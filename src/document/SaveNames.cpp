#include "document/SaveNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>

namespace ulvo {

namespace {

constexpr std::string_view TemporaryMark = ".~ulvo";
constexpr std::string_view OldContentMark = ".~ulvo-eski-";
constexpr std::size_t HashLength = 8;
constexpr std::size_t RandomLength = 10;

std::size_t NameLimit(const std::string& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// The start of name that leaves room for the marks around it.
std::string Shortened(const std::string& name, std::size_t limit, std::size_t room) {
  return name.substr(0, limit > room ? limit - room : 0);
}

}  // namespace

// From the system's random source (time and address if it fails).
std::string RandomLetters() {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[RandomLength];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    reinterpret_cast<uintptr_t>(&bytes) ^ (static_cast<uint64_t>(::getpid()) << 32);
    for (unsigned char& b : bytes) {
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      b = static_cast<unsigned char>(seed >> 56);
    }
  }
  std::string out;
  for (unsigned char b : bytes) out += Letters[b % 36];
  return out;
}

namespace {

// Names the temporaries of one file, so that the file's own can be told from
// those of another file whose long name begins alike.
std::string HashOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  for (int shift = 28; shift >= 0; shift -= 4) out += Hex[(h >> shift) & 15];
  return out;
}

std::string TemporaryStem(const std::string& folder, const std::string& name) {
  const std::size_t room = 1 + TemporaryMark.size() + HashLength + RandomLength;
  return "." + Shortened(name, NameLimit(folder), room) + std::string(TemporaryMark) + HashOf(name);
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryName(const std::string& folder, const std::string& name) {
  return TemporaryStem(folder, name) + RandomLetters();
}

std::string OldContentName(const std::string& folder, const std::string& name, bool withinFolder) {
  const std::size_t room = (withinFolder ? 1 : 0) + OldContentMark.size() + RandomLength;
  return (withinFolder ? "." : "") + Shortened(name, NameLimit(folder), room) + std::string(OldContentMark) +
         RandomLetters();
}

bool IsTemporaryOf(const std::string& folder, const std::string& entry, const std::string& name) {
  const std::string stem = TemporaryStem(folder, name);
  if (entry.size() == stem.size() + RandomLength && entry.compare(0, stem.size(), stem) == 0) return true;
  // The form of earlier versions: "name.~PID-N".
  const std::string old = name + ".~";
  if (entry.compare(0, old.size(), old) != 0) return false;
  const std::string_view rest = std::string_view(entry).substr(old.size());
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (!IsTemporaryOf(folder, entry, name)) continue;
    // A save under way holds a lock on its temporary until it is renamed.
    const int fd = ::openat(dirFd, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, entry.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace ulvo
