#include "document/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace ulvo {

namespace {

std::string Failed(const std::string& path, int err) {
  return "\"" + path + "\" yazılamadı: " + std::strerror(err) + ".";
}

// The path a symbolic link leads to, link after link (a link that leads
// nowhere yet names the file to create); the path itself when it is no link.
std::string Followed(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) break;
    const std::string next(target, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    path = next.front() == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
  }
  return path;
}

// A name for the new file in the target's folder: hidden, of fixed length
// (it fits wherever the target's name fits) and random.
std::string TemporaryName(const std::string& target) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = ".ulvo-";
  for (int k = 0; k < 16; ++k) name.push_back(Letters[random() % 36]);
  name += ".tmp";
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? name : target.substr(0, slash + 1) + name;
}

}  // namespace

FileWriteCalls FileWriteCalls::System() { return {::write, ::close}; }

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error,
                     const FileWriteCalls& calls) {
  const std::string target = Followed(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    error = "\"" + path + "\" yazılamadı: bu bir dosya değil.";
    return false;
  }

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = Failed(path, errno);
    return false;
  }
  if (exists) ::fchmod(fd, old.st_mode & 07777);  // the old file's permissions

  int err = 0;
  while (!bytes.empty()) {
    const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;  // a write that takes nothing makes no progress
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // The close is where a network or delayed write reports what went wrong.
  if (calls.close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temporary.c_str());
    error = Failed(path, err);
    return false;
  }
  return true;
}

}  // namespace ulvo
