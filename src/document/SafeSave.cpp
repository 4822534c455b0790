#include "document/SafeSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "document/SaveNames.h"

namespace ulvo {

int SaveCalls::Open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }

ssize_t SaveCalls::WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
  return ::pwrite(fd, data, size, offset);
}

int SaveCalls::Sync(int fd) { return ::fsync(fd); }

SavePlaces SavePlaces::FromEnvironment() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache == '/') return {std::string(cache) + "/ulvo"};
  const char* home = std::getenv("HOME");
  return {std::string(home && *home ? home : "/tmp") + "/.cache/ulvo"};
}

namespace {

std::string Reason(int err) { return std::strerror(err); }

std::string CannotSave(const std::string& path, const std::string& why) {
  return "\"" + path + "\" saklanamadı: " + why + ".";
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor& operator=(int other) {
    if (fd >= 0) ::close(fd);
    fd = other;
    return *this;
  }
};

// The file that path leads to over symbolic links, which may not exist yet
// (a dangling link names the file to create).
bool FollowLinks(const std::string& path, std::string& target, int& err) {
  std::string p = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        err = errno;
        return false;
      }
      target = p;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = p;
      return true;
    }
    char link[4096];
    const ssize_t n = ::readlink(p.c_str(), link, sizeof link);
    if (n < 0 || n == static_cast<ssize_t>(sizeof link)) {
      err = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    const std::string next(link, static_cast<std::size_t>(n));
    p = next.front() == '/' ? next : FolderOf(p) + "/" + next;
  }
  err = ELOOP;
  return false;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "bu bir klasör";
  if (S_ISCHR(mode)) return "bu bir karakter aygıtı";
  if (S_ISBLK(mode)) return "bu bir blok aygıtı";
  if (S_ISFIFO(mode)) return "bu bir FIFO (adlandırılmış boru)";
  if (S_ISSOCK(mode)) return "bu bir soket";
  return "bu sıradan bir dosya değil";
}

// What a write to the file would say: the system's answer, and for the
// superuser, whom the system lets write anything, no write bit at all.
int WriteRefusal(const std::string& file, const struct stat& st) {
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  if (::geteuid() == 0 && (st.st_mode & 0222) == 0) return EACCES;
  return 0;
}

bool WriteAll(SaveCalls& calls, int fd, std::string_view bytes, off_t offset, int& err) {
  while (!bytes.empty()) {
    const ssize_t n = calls.WriteAt(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// Copies all of from (from its start) over to, which then ends there too.
bool CopyAll(SaveCalls& calls, int from, int to, int& err) {
  char buffer[65536];
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(from, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      return false;
    }
    if (n == 0) break;
    if (!WriteAll(calls, to, std::string_view(buffer, static_cast<std::size_t>(n)), offset, err)) return false;
    offset += n;
  }
  if (::ftruncate(to, offset) != 0 || calls.Sync(to) != 0) {
    err = errno;
    return false;
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Succeeded(int result, int& err) {
  if (result == 0) return true;
  err = errno;
  return false;
}

// Gives the file at fd the owner, group and mode of old; false where the
// system would not let them be given (or would drop a set-group-ID bit).
bool SameOwnerAndMode(int fd, const struct stat& old, int& err) {
  struct stat mine {};
  if (!Succeeded(::fstat(fd, &mine), err)) return false;
  if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
      !Succeeded(::fchown(fd, old.st_uid, old.st_gid), err))
    return false;
  if (!Succeeded(::fchmod(fd, old.st_mode & 07777), err) || !Succeeded(::fstat(fd, &mine), err)) return false;
  if ((mine.st_mode & 07777) != (old.st_mode & 07777)) {
    err = EPERM;
    return false;
  }
  return true;
}

// The new content in a temporary beside file, given file's owner, group and
// mode, renamed over it. False (with nothing left behind) when any step
// fails or the temporary cannot be made the same as the old file.
bool ReplaceByRename(const std::string& file, const struct stat* old, std::string_view bytes, SaveCalls& calls,
                     mode_t newMode, int& err) {
  const std::string folder = FolderOf(file);
  std::string temporary;
  Descriptor fd;
  for (int attempt = 0; attempt < 8 && fd.fd < 0; ++attempt) {
    temporary = folder + "/" + TemporaryName(folder, NameOf(file));
    fd = calls.Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newMode);
    if (fd.fd < 0 && errno != EEXIST) break;
  }
  if (fd.fd < 0) {
    err = errno;
    return false;
  }
  // Held until the rename, so that no other save takes it for a leftover.
  ::flock(fd.fd, LOCK_EX | LOCK_NB);
  const bool done = (!old || SameOwnerAndMode(fd.fd, *old, err)) && WriteAll(calls, fd.fd, bytes, 0, err) &&
                    Succeeded(calls.Sync(fd.fd), err) &&
                    Succeeded(::rename(temporary.c_str(), file.c_str()), err);
  if (!done) ::unlink(temporary.c_str());
  return done;
}

// A copy of the old content of fd, beside file or in the cache folder; its
// path in copy. False with the reason of the last place tried.
bool CopyOldContent(const std::string& file, int fd, const SavePlaces& places, SaveCalls& calls, std::string& copy,
                    int& err) {
  const std::string name = NameOf(file);
  const std::string folders[] = {FolderOf(file), places.cacheFolder};
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const bool beside = &folder == &folders[0];
    if (!beside) {
      // The cache folder and its parents, private to the user.
      for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
      if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        err = errno;
        continue;
      }
    }
    copy = folder + "/" + OldContentName(folder, name, beside);
    Descriptor out;
    out = calls.Open(copy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out.fd < 0) {
      err = errno;
      continue;
    }
    if (CopyAll(calls, fd, out.fd, err)) {
      SyncFolder(folder);
      return true;
    }
    ::unlink(copy.c_str());
  }
  copy.clear();
  return false;
}

// Writes bytes over the file itself, which keeps all it is. The old content
// is copied first and put back if the write fails; the copy is removed once
// the file holds the one content or the other whole.
bool WriteInPlace(const std::string& path, const std::string& file, const struct stat& old, std::string_view bytes,
                  const SavePlaces& places, SaveCalls& calls, const std::string& noRename, std::string& error) {
  Descriptor fd;
  fd = calls.Open(file, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  struct stat now {};
  if (fd.fd < 0 || ::fstat(fd.fd, &now) != 0) {
    error = CannotSave(path, Reason(errno));
    return false;
  }
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode)) {
    error = CannotSave(path, "dosya saklanırken değişti");
    return false;
  }
  std::string copy;
  int err = 0;
  if (!CopyOldContent(file, fd.fd, places, calls, copy, err)) {
    error = CannotSave(path, noRename + "; yerinde yazmak için eski içeriğinin bir kopyası da alınamadı (" +
                                 Reason(err) + ")");
    return false;
  }
  err = 0;
  if (WriteAll(calls, fd.fd, bytes, 0, err) && ::ftruncate(fd.fd, static_cast<off_t>(bytes.size())) == 0 &&
      calls.Sync(fd.fd) == 0) {
    ::unlink(copy.c_str());
    return true;
  }
  if (err == 0) err = errno;
  Descriptor back;
  back = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
  int ignored = 0;
  if (back.fd >= 0 && CopyAll(calls, back.fd, fd.fd, ignored)) {
    ::unlink(copy.c_str());
    error = CannotSave(path, Reason(err));
  } else {
    error = CannotSave(path, Reason(err)) + " Dosyanın eski içeriği şu kopyada duruyor: \"" + copy + "\".";
  }
  return false;
}

}  // namespace

bool SaveFileSafely(const std::string& path, std::string_view bytes, std::string& error, const SavePlaces& places,
                    SaveCalls& calls, mode_t newMode) {
  std::string file;
  int err = 0;
  if (!FollowLinks(path, file, err)) {
    error = CannotSave(path, Reason(err));
    return false;
  }
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    error = CannotSave(path, Reason(errno));
    return false;
  }
  if (exists && !S_ISREG(old.st_mode)) {
    error = CannotSave(path, KindOf(old.st_mode) + ", üzerine nota yazılmaz");
    return false;
  }
  if (exists && (err = WriteRefusal(file, old)) != 0) {
    error = CannotSave(path, Reason(err));
    return false;
  }
  RemoveStaleTemporaries(FolderOf(file), NameOf(file));

  // A second name would keep the old content: only the file itself can be
  // written then.
  if (!exists || old.st_nlink == 1) {
    if (ReplaceByRename(file, exists ? &old : nullptr, bytes, calls, newMode, err)) {
      SyncFolder(FolderOf(file));
      return true;
    }
    if (!exists) {
      error = CannotSave(path, Reason(err));
      return false;
    }
  }
  const std::string noRename = exists && old.st_nlink > 1 ? "dosyanın birden çok adı (sabit bağı) var" : Reason(err);
  return WriteInPlace(path, file, old, bytes, places, calls, noRename, error);
}

}  // namespace ulvo
