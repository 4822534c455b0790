#include "document/Recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "document/SafeSave.h"
#include "document/SaveNames.h"

namespace ulvo {

namespace {

// A copy: this line, the byte count of the document's path, the path, then
// the score in the full form of a score file.
constexpr std::string_view Header = "ulvo kurtarma 1\n";
constexpr std::size_t MaxCopyBytes = 2 << 20;

std::string CopyBytes(const Document& doc) {
  std::string bytes(Header);
  bytes += std::to_string(doc.DocumentPath.size()) + "\n" + doc.DocumentPath + "\n";
  bytes += EncodeDocument(doc);
  return bytes;
}

bool ParseCopy(std::string_view bytes, LeftCopy& copy) {
  if (bytes.substr(0, Header.size()) != Header) return false;
  bytes.remove_prefix(Header.size());
  std::size_t length = 0;
  const auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
  const std::size_t digits = static_cast<std::size_t>(end - bytes.data());
  if (ec != std::errc() || digits == 0 || digits >= bytes.size() || bytes[digits] != '\n') return false;
  bytes.remove_prefix(digits + 1);
  if (length >= bytes.size() || bytes[length] != '\n') return false;
  copy.documentPath = std::string(bytes.substr(0, length));
  const ReadOutcome read = ParseDocument(bytes.substr(length + 1));
  if (!read.ok || read.file.ShortForm) return false;
  copy.score = read.file;
  return true;
}

bool ReadWhole(const std::string& path, std::string& bytes, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= MaxCopyBytes;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (ok && got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

// Whether a running editor holds the lock of stem.
bool Held(const std::string& stem) {
  const int fd = ::open((stem + ".lock").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
}

}  // namespace

std::string RecoveryFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome == '/') return std::string(xdgDataHome) + "/ulvo/kurtarma";
  if (home && *home == '/') return std::string(home) + "/.local/share/ulvo/kurtarma";
  return {};
}

std::vector<LeftCopy> FindLeftCopies(const std::string& folder) {
  std::vector<LeftCopy> copies;
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (!dir) return copies;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) names.emplace_back(e->d_name);
  ::closedir(dir);
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    if (EndsWith(name, ".lock")) {
      // The lock of a run that ended with no copy kept.
      const std::string stem = path.substr(0, path.size() - 5);
      if (!Held(stem) && ::access((stem + ".ulv").c_str(), F_OK) != 0) ::unlink(path.c_str());
      continue;
    }
    if (!EndsWith(name, ".ulv") || Held(path.substr(0, path.size() - 4))) continue;
    LeftCopy copy;
    std::string bytes;
    struct stat st {};
    if (!ReadWhole(path, bytes, st) || !ParseCopy(bytes, copy)) continue;
    copy.copyPath = path;
    copy.time = st.st_mtime;
    copies.push_back(std::move(copy));
  }
  std::sort(copies.begin(), copies.end(), [](const LeftCopy& a, const LeftCopy& b) { return a.time > b.time; });
  return copies;
}

void DiscardLeftCopy(const LeftCopy& copy) {
  ::unlink(copy.copyPath.c_str());
  if (EndsWith(copy.copyPath, ".ulv")) ::unlink((copy.copyPath.substr(0, copy.copyPath.size() - 4) + ".lock").c_str());
}

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  MakeFolders(folder_);
  for (int attempt = 0; attempt < 8 && lockFd_ < 0; ++attempt) {
    const std::string stem = folder_ + "/oturum-" + RandomLetters();
    lockFd_ = ::open((stem + ".lock").c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ < 0) continue;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(lockFd_);
      lockFd_ = -1;
      continue;
    }
    stem_ = stem;
  }
}

RecoveryCopy::~RecoveryCopy() {
  Remove();
  if (lockFd_ >= 0) {
    ::unlink((stem_ + ".lock").c_str());
    ::close(lockFd_);
  }
}

bool RecoveryCopy::Keep(const Document& doc, std::string& error) {
  if (stem_.empty()) {
    error = "Kurtarma kopyası için \"" + folder_ + "\" klasöründe yer açılamadı.";
    return false;
  }
  std::string bytes = CopyBytes(doc);
  if (bytes == kept_) return true;
  SaveCalls system;
  // The score is the user's alone, whatever the folder lets others read.
  if (!SaveFileSafely(stem_ + ".ulv", bytes, error, SavePlaces{}, system, 0600)) return false;
  kept_ = std::move(bytes);
  return true;
}

void RecoveryCopy::Remove() {
  if (kept_.empty()) return;
  ::unlink((stem_ + ".ulv").c_str());
  kept_.clear();
}

}  // namespace ulvo
