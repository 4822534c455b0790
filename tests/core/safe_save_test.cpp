// Saving keeps what the file is (its kind, links, mode, inode where it has
// other names), refuses what is no regular file, uses names that fit and that
// no one can plant, clears what killed saves left, and on a full disk or a
// folder without inodes leaves the old content or the new, never a mix.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "document/SafeSave.h"
#include "document/SaveNames.h"

namespace ulvo {
namespace {

namespace fs = std::filesystem;

const std::string Old = "-1 \r\n 4 \r\n 4 \r\n4S4L4T\r\n";
const std::string New = "-1 \r\n 3 \r\n 4 \r\n4d\r\n";

class SafeSaveTest : public ::testing::Test {
 public:
  void SetUp() override {
    folder = MakeFolder("ulvo-save-");
    cache = MakeFolder("ulvo-cache-");
    places.cacheFolder = cache + "/ulvo";
  }
  void TearDown() override {
    fs::remove_all(folder);
    fs::remove_all(cache);
  }
  static std::string MakeFolder(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    return pattern;
  }
  std::string Path(const std::string& name) const { return folder + "/" + name; }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
  }
  bool Save(const std::string& path, std::string& error, SaveCalls& calls) {
    return SaveFileSafely(path, New, error, places, calls);
  }
  bool Save(const std::string& path, std::string& error) {
    SaveCalls system;
    return Save(path, error, system);
  }

  std::string folder;
  std::string cache;
  SavePlaces places;
};

TEST_F(SafeSaveTest, KeepsLinksModeAndNamesThatFit) {
  const struct {
    const char* name;
    std::function<std::string(SafeSaveTest&)> setUp;  // returns the path saved to
    std::string written;                               // the file that gets the content
  } cases[] = {
      {"a link to a score: the link stays",
       [](SafeSaveTest& t) {
         Put(t.Path("real.ulv"), Old);
         fs::create_symlink("real.ulv", t.Path("link.ulv"));
         return t.Path("link.ulv");
       },
       "real.ulv"},
      {"a dangling relative link: the file it names is made",
       [](SafeSaveTest& t) {
         fs::create_directory(t.Path("sub"));
         fs::create_symlink("sub/new.ulv", t.Path("link.ulv"));
         return t.Path("link.ulv");
       },
       "sub/new.ulv"},
      {"a chain of links, the last dangling with an absolute path",
       [](SafeSaveTest& t) {
         fs::create_symlink(t.Path("made.ulv"), t.Path("second"));
         fs::create_symlink("second", t.Path("first"));
         return t.Path("first");
       },
       "made.ulv"},
      {"a name of 249 bytes", [](SafeSaveTest& t) { return t.Path(std::string(245, 'a') + ".ulv"); },
       std::string(245, 'a') + ".ulv"},
      {"a name of 255 bytes, already there",
       [](SafeSaveTest& t) {
         Put(t.Path(std::string(251, 'b') + ".ulv"), Old);
         return t.Path(std::string(251, 'b') + ".ulv");
       },
       std::string(251, 'b') + ".ulv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string path = c.setUp(*this);
    const bool wasLink = fs::is_symlink(path);
    std::string error;
    ASSERT_TRUE(Save(path, error)) << error;
    EXPECT_EQ(Bytes(Path(c.written)), New);
    EXPECT_EQ(fs::is_symlink(path), wasLink);
    for (const std::string& name : Names(folder)) EXPECT_EQ(name.find("~ulvo"), std::string::npos) << name;
  }
}

TEST_F(SafeSaveTest, KeepsModeAndHardLinks) {
  const std::string path = Path("lied.ulv");
  Put(path, Old);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(Save(path, error)) << error;
  EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);

  fs::create_hard_link(path, Path("second name.ulv"));
  const ino_t inode = Stat(path).st_ino;
  Put(path, Old);
  ASSERT_TRUE(Save(path, error)) << error;
  EXPECT_EQ(Stat(path).st_ino, inode);
  EXPECT_EQ(Stat(path).st_nlink, 2u);
  EXPECT_EQ(Bytes(Path("second name.ulv")), New);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"lied.ulv", "second name.ulv"}));
  EXPECT_TRUE(Names(places.cacheFolder).empty());
}

TEST_F(SafeSaveTest, RefusesWhatIsNoRegularFileOrMayNotBeWritten) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", Path("link to fifo"));
  fs::create_directory(Path("folder.ulv"));
  Put(Path("read only.ulv"), Old);
  ASSERT_EQ(::chmod(Path("read only.ulv").c_str(), 0444), 0);
  std::vector<std::pair<std::string, std::string>> cases = {
      {"fifo", "FIFO"}, {"link to fifo", "FIFO"}, {"folder.ulv", "klasör"}, {"read only.ulv", std::strerror(EACCES)}};
  if (::mknod(Path("mynull").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) cases.push_back({"mynull", "aygıt"});
  const std::vector<std::string> before = Names(folder);
  for (const auto& [name, says] : cases) {
    std::string error;
    EXPECT_FALSE(Save(Path(name), error)) << name;
    EXPECT_NE(error.find(says), std::string::npos) << name << ": " << error;
    EXPECT_NE(error.find(Path(name)), std::string::npos) << error;
  }
  EXPECT_EQ(Names(folder), before);
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  EXPECT_EQ(Bytes(Path("read only.ulv")), Old);
}

// The seam: creating a file or writing to one fails as on a full disk or in a
// folder without inodes, by the path it was opened with.
class FailingCalls : public SaveCalls {
 public:
  std::function<int(const std::string& path, int flags)> openError = [](const std::string&, int) { return 0; };
  std::function<int(const std::string& path, off_t end)> writeError = [](const std::string&, off_t) { return 0; };

  int Open(const std::string& path, int flags, mode_t mode) override {
    if (const int err = openError(path, flags)) {
      errno = err;
      return -1;
    }
    const int fd = SaveCalls::Open(path, flags, mode);
    if (fd >= 0) paths[fd] = path;
    return fd;
  }
  ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset) override {
    if (const int err = writeError(paths[fd], offset + static_cast<off_t>(size))) {
      errno = err;
      return -1;
    }
    return SaveCalls::WriteAt(fd, data, size, offset);
  }

 private:
  std::map<int, std::string> paths;
};

TEST_F(SafeSaveTest, NoInodesOrAFullDiskLeaveTheOldContentOrTheNew) {
  const std::string path = Path("lied.ulv");
  const auto inFolder = [this](const std::string& p) { return p.rfind(folder + "/", 0) == 0; };
  const auto creating = [](int flags) { return (flags & O_CREAT) != 0; };
  const auto oldSize = static_cast<off_t>(Old.size());
  const struct {
    const char* name;
    std::function<int(const std::string&, int)> openError;
    std::function<int(const std::string&, off_t)> writeError;
    bool saved;
    const char* says;
  } cases[] = {
      {"no inodes in the folder: written in place, the old content kept in the cache",
       [&](const std::string& p, int flags) { return inFolder(p) && creating(flags) ? ENOSPC : 0; }, {}, true, ""},
      {"no inodes anywhere: nowhere to keep the old content",
       [&](const std::string&, int flags) { return creating(flags) ? ENOSPC : 0; }, {}, false, "kopyası da alınamadı"},
      {"a full disk: new files get no bytes, the old file none beyond its size",
       {}, [&](const std::string& p, off_t end) { return p != path || end > oldSize ? ENOSPC : 0; }, false,
       "No space left"},
      {"a full folder, room elsewhere: the shorter new content fits the old file",
       {}, [&](const std::string& p, off_t end) { return inFolder(p) && (p != path || end > oldSize) ? ENOSPC : 0; },
       true, ""},
      {"the write in place fails: the old content is put back",
       [&](const std::string& p, int flags) { return inFolder(p) && creating(flags) ? ENOSPC : 0; },
       [&](const std::string& p, off_t end) { return p == path && end == static_cast<off_t>(New.size()) ? EIO : 0; },
       false, "Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(path, Old);
    const ino_t inode = Stat(path).st_ino;
    FailingCalls calls;
    if (c.openError) calls.openError = c.openError;
    if (c.writeError) calls.writeError = c.writeError;
    std::string error;
    EXPECT_EQ(Save(path, error, calls), c.saved) << error;
    EXPECT_EQ(Bytes(path), c.saved ? New : Old);
    EXPECT_EQ(Stat(path).st_ino, inode);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(Names(folder), std::vector<std::string>{"lied.ulv"});
    EXPECT_TRUE(Names(places.cacheFolder).empty());
  }
}

TEST_F(SafeSaveTest, WhenTheOldContentCannotBePutBackTheMessageNamesItsCopy) {
  const std::string path = Path("lied.ulv");
  Put(path, Old);
  fs::create_hard_link(path, Path("other name.ulv"));  // written in place
  FailingCalls calls;
  calls.writeError = [&](const std::string& p, off_t) { return p == path ? EIO : 0; };
  std::string error;
  EXPECT_FALSE(Save(path, error, calls));
  const std::size_t quote = error.find("kopyada duruyor: \"");
  ASSERT_NE(quote, std::string::npos) << error;
  const std::string copy = error.substr(quote + 18, error.rfind('"') - quote - 18);
  EXPECT_EQ(FolderOf(copy), folder);
  EXPECT_EQ(Bytes(copy), Old);
}

TEST_F(SafeSaveTest, PlantedNamesAreNoObstacleAndKilledSavesLeaveNothingForLong) {
  const std::string path = Path("lied.ulv");
  Put(path, Old);
  // Names an earlier version would have tried, and unrelated ones.
  for (int n = 0; n < 100; ++n) Put(path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(n), "x");
  Put(Path("other.ulv.~12-0"), "x");
  // A save killed half-way through its temporary.
  FailingCalls dying;
  dying.writeError = [](const std::string&, off_t) -> int { std::raise(SIGKILL); return 0; };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    static_cast<void>(SaveFileSafely(path, New, error, places, dying));  // killed before it returns
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Bytes(path), Old);
  // The planted names were cleared before it began; its own temporary is left.
  EXPECT_EQ(Names(folder).size(), 3u);

  // A save under way elsewhere holds its temporary: that one stays.
  const std::string busy = Path(TemporaryName(folder, "lied.ulv"));
  Put(busy, "x");
  const int held = ::open(busy.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  std::string error;
  ASSERT_TRUE(Save(path, error)) << error;
  ::close(held);
  EXPECT_EQ(Bytes(path), New);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{NameOf(busy), "lied.ulv", "other.ulv.~12-0"}));
}

// A real small file system: a tmpfs whose inodes, then blocks, are used up.
// It needs the right to mount in a namespace of its own; skipped without it.
TEST_F(SafeSaveTest, OnATmpfsWithoutInodesOrRoom) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    auto say = [&](const std::string& text, int code) {
      (void)!::write(pipeFds[1], text.data(), text.size());
      ::_exit(code);
    };
    const std::string mnt = folder + "/mnt";
    ::mkdir(mnt.c_str(), 0755);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k,nr_inodes=16") != 0)
      say(std::string("mounting refused: ") + std::strerror(errno), 77);
    const std::string path = mnt + "/lied.ulv";
    Put(path, Old);
    for (int n = 0; ; ++n) {
      const int fd = ::open((mnt + "/fill" + std::to_string(n)).c_str(), O_CREAT | O_WRONLY, 0644);
      if (fd < 0) break;
      ::close(fd);
    }
    std::string error;
    SaveCalls system;
    if (!SaveFileSafely(path, New, error, places, system) || Bytes(path) != New)
      say("no inodes: " + error, 1);
    for (int n = 0; ; ++n) {
      if (::unlink((mnt + "/fill" + std::to_string(n)).c_str()) != 0) break;
    }
    Put(mnt + "/filler", std::string(256 * 1024, 'x'));  // as much as fits
    if (SaveFileSafely(path, Old + std::string(8192, '@'), error, places, system)) say("full disk: saved", 1);
    if (Bytes(path) != New) say("full disk: the old content is gone", 1);
    say(error, 0);
  }
  ::close(pipeFds[1]);
  char buffer[512];
  const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
  ::close(pipeFds[0]);
  const std::string said(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_NE(said.find(std::strerror(ENOSPC)), std::string::npos) << said;
}

}  // namespace
}  // namespace ulvo
