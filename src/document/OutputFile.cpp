#include "document/OutputFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <streambuf>

#include "document/SafeSave.h"

namespace ulvo {

namespace {

std::string Failed(const std::string& path, int err) {
  return "\"" + path + "\" yazılamadı: " + std::strerror(err) + ".";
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

// The complete temporary saved over the old file in place, read through a
// mapping so that even a long file is never copied into memory whole.
bool SaveInPlace(const std::string& path, const std::string& temporary, std::string& error) {
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    error = Failed(path, errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  void* map = size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) {
    error = Failed(path, errno);
    return false;
  }
  SaveCalls system;
  const bool saved = SaveFileSafely(path, std::string_view(static_cast<const char*>(map), size), error,
                                    SavePlaces::FromEnvironment(), system);
  if (map != nullptr) ::munmap(map, size);
  return saved;
}

}  // namespace

std::string LinkTarget(std::string path) {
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

FileWriteCalls FileWriteCalls::System() { return {::write, ::close}; }

// The stream's buffer: full blocks go to the file through Write.
class OutputFile::Buffer : public std::streambuf {
 public:
  explicit Buffer(OutputFile& file) : file_(file) { setp(bytes_, bytes_ + sizeof bytes_); }

 protected:
  int_type overflow(int_type c) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(bytes_, bytes_ + sizeof bytes_);
    return file_.Write(pending) ? 0 : -1;
  }

 private:
  OutputFile& file_;
  char bytes_[1 << 16];
};

OutputFile::OutputFile(std::string path, const FileWriteCalls& calls) : path_(std::move(path)), calls_(calls) {}

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Open(std::string& error) {
  target_ = LinkTarget(path_);
  exists_ = ::stat(target_.c_str(), &old_) == 0;
  if (exists_ && !S_ISREG(old_.st_mode)) {
    error = "\"" + path_ + "\" yazılamadı: bu bir dosya değil.";
    return false;
  }
  for (int attempt = 0; attempt < 10 && fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error = Failed(path_, errno);
    temporary_.clear();
    return false;
  }
  if (exists_) {
    // The old file's owner, group and permissions (the owner first: a
    // change of owner clears the set-ID bits).
    struct stat mine {};
    ::fstat(fd_, &mine);
    if (mine.st_uid != old_.st_uid || mine.st_gid != old_.st_gid)
      ownerKept_ = ::fchown(fd_, old_.st_uid, old_.st_gid) == 0;
    ::fchmod(fd_, old_.st_mode & 07777);
  }
  return true;
}

bool OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0 && err_ == 0) err_ = EBADF;
  while (err_ == 0 && !bytes.empty()) {
    const ssize_t n = calls_.write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err_ = n < 0 ? errno : ENOSPC;  // a write that takes nothing makes no progress
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return err_ == 0;
}

std::ostream& OutputFile::Stream() {
  if (!stream_) {
    buffer_ = std::make_unique<Buffer>(*this);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
  }
  return *stream_;
}

bool OutputFile::Commit(std::string& error) {
  if (stream_) stream_->flush();
  if (fd_ < 0) {
    error = Failed(path_, err_ != 0 ? err_ : EBADF);
    return false;
  }
  // The close is where a network or delayed write reports what went wrong.
  const int fd = fd_;
  fd_ = -1;
  if (calls_.close(fd) != 0 && err_ == 0) err_ = errno;
  if (err_ == 0) {
    if (exists_ && (old_.st_nlink > 1 || !ownerKept_)) {
      // Another name of the file, or an owner only the file itself keeps.
      const bool saved = SaveInPlace(path_, temporary_, error);
      Discard();
      return saved;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) == 0) {
      temporary_.clear();
      return true;
    }
    err_ = errno;
  }
  Discard();
  error = Failed(path_, err_);
  return false;
}

void OutputFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error,
                     const FileWriteCalls& calls) {
  OutputFile file(path, calls);
  return file.Open(error) && (file.Write(bytes), file.Commit(error));
}

}  // namespace ulvo
