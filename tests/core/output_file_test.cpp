// Output files are written whole or not at all: a failing write or close
// (a full disk, a failing device) keeps the old file and leaves nothing
// behind; a complete file replaces the old one, through a symbolic link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/OutputFile.h"

namespace ulvo {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ulvo_output_file_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    target_ = folder_ / "page.svg";
    std::ofstream(target_) << "the old page";
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
  fs::path target_;
};

// The faults a write can meet, each at its own place: the calls of the seam
// take the real file but fail as the case says.
int writesBeforeFailure = 0;  // writes that succeed first (each taking part of the bytes)
int failureErrno = 0;

ssize_t FailingWrite(int fd, const void* data, std::size_t size) {
  if (writesBeforeFailure-- > 0) return ::write(fd, data, std::min<std::size_t>(size, 3));
  if (failureErrno == 0) return 0;  // takes nothing
  errno = failureErrno;
  return -1;
}

int FailingClose(int fd) {
  ::close(fd);
  errno = failureErrno;
  return -1;
}

TEST_F(OutputFileTest, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    int writesFirst;
    int err;
    bool closeFails;
    const char* reason;
  };
  const Case cases[] = {
      {"the disk is full at once", 0, ENOSPC, false, "No space left on device"},
      {"the disk fills after part of the page", 2, ENOSPC, false, "No space left on device"},
      {"a write takes nothing", 1, 0, false, "No space left on device"},
      {"the close reports the device's error", 1000, EIO, true, "Input/output error"},
      {"over the file size limit", 1, EFBIG, false, "File too large"},
  };
  for (const Case& c : cases) {
    writesBeforeFailure = c.writesFirst;
    failureErrno = c.err;
    const FileWriteCalls calls{FailingWrite, c.closeFails ? FailingClose : FileWriteCalls::System().close};
    std::string error;
    EXPECT_FALSE(WriteOutputFile(target_.string(), "<svg>the new page</svg>", error, calls)) << c.what;
    EXPECT_NE(error.find(target_.string()), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(Contents(target_), "the old page") << c.what;
    EXPECT_EQ(FilesInFolder(), 1u) << c.what;
  }
}

TEST_F(OutputFileTest, ACompleteFileReplacesTheOldOneThroughALink) {
  std::string error;
  ASSERT_TRUE(WriteOutputFile(target_.string(), "new", error)) << error;
  EXPECT_EQ(Contents(target_), "new");

  const fs::path link = folder_ / "link.svg";
  fs::create_symlink("page.svg", link);
  ASSERT_TRUE(WriteOutputFile(link.string(), "through the link", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target_), "through the link");

  const fs::path fresh = folder_ / "fresh.png";
  ASSERT_TRUE(WriteOutputFile(fresh.string(), std::string(100000, 'x'), error)) << error;
  EXPECT_EQ(fs::file_size(fresh), 100000u);
  EXPECT_EQ(FilesInFolder(), 3u);  // no temporary file left
}

TEST_F(OutputFileTest, WhatIsNoFileIsNeverReplaced) {
  const fs::path sub = folder_ / "sub";
  fs::create_directory(sub);
  std::string error;
  EXPECT_FALSE(WriteOutputFile(sub.string(), "x", error));
  EXPECT_TRUE(fs::is_directory(sub));
  EXPECT_FALSE(WriteOutputFile((folder_ / "no" / "such.svg").string(), "x", error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_EQ(FilesInFolder(), 2u);
}

// A file written piece by piece appears whole at Commit, and not at all when
// given up; a target with another name (a hard link) and its own mode keeps
// both, written in place.
TEST_F(OutputFileTest, AStreamedFileAppearsWholeOrNotAtAll) {
  const std::string block(100000, 'x');
  std::string error;
  {
    OutputFile file(target_.string());
    ASSERT_TRUE(file.Open(error)) << error;
    for (int k = 0; k < 3; ++k) file.Stream() << block;
    EXPECT_EQ(Contents(target_), "the old page");
  }
  EXPECT_EQ(Contents(target_), "the old page");
  EXPECT_EQ(FilesInFolder(), 1u);

  fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path twin = folder_ / "twin.svg";
  fs::create_hard_link(target_, twin);
  OutputFile file(target_.string());
  ASSERT_TRUE(file.Open(error)) << error;
  for (int k = 0; k < 3; ++k) file.Stream() << block;
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(fs::file_size(twin), 300000u);
  EXPECT_EQ(fs::hard_link_count(target_), 2u);
  EXPECT_EQ(fs::status(target_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FilesInFolder(), 2u);
}

}  // namespace
}  // namespace ulvo
