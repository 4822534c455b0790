// Recovery copies: where they live, what one holds, that a running editor's
// copy is never taken for a left one, and that the copy of a run that died is
// found with its score, file and time, and removed on request.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/Recovery.h"

namespace ulvo {
namespace {

namespace fs = std::filesystem;

TEST(RecoveryFolder, IsInTheUsersDataFolder) {
  EXPECT_EQ(RecoveryFolder("/x/data", "/home/a"), "/x/data/ulvo/kurtarma");
  EXPECT_EQ(RecoveryFolder("", "/home/a"), "/home/a/.local/share/ulvo/kurtarma");
  EXPECT_EQ(RecoveryFolder("relative", "/home/a"), "/home/a/.local/share/ulvo/kurtarma");
  EXPECT_EQ(RecoveryFolder(nullptr, nullptr), "");
}

class RecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ulvo-recovery-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    folder = root + "/data/ulvo/kurtarma";
    doc.ScoreText = u"4S8L8T[\u015Fark\u0131\"";
    doc.KeySignature.Last = 0;
    doc.KeySignature.Accidental[0] = 3;
    doc.KeySignature.Pitch[0] = 15;
    doc.TimeSignature = {9, 8};
    doc.DocumentPath = root + "/eserler/\xFE" "ark\xFD.ulv";  // a name in Windows-1254 bytes
    doc.Modified = true;
  }
  void TearDown() override { fs::remove_all(root); }
  std::size_t FilesIn() const {
    return fs::exists(folder) ? static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})) : 0;
  }

  std::string root;
  std::string folder;
  Document doc;
};

TEST_F(RecoveryTest, ARunningEditorsCopyIsNotLeftAndGoesWithIt) {
  {
    RecoveryCopy copy(folder);
    std::string error;
    const mode_t umask = ::umask(022);
    ASSERT_TRUE(copy.Keep(doc, error)) << error;
    ::umask(umask);
    EXPECT_TRUE(copy.Kept());
    EXPECT_TRUE(FindLeftCopies(folder).empty());
    // The score is the user's alone, whatever the folder lets others read.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".ulv") {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
      }
    }
    copy.Remove();
    EXPECT_FALSE(copy.Kept());
    EXPECT_EQ(FilesIn(), 1u);  // its lock
    ASSERT_TRUE(copy.Keep(doc, error)) << error;
  }
  EXPECT_EQ(FilesIn(), 0u);
}

TEST_F(RecoveryTest, TheCopyOfARunThatDiedIsFoundWithItsScoreAndRemovedOnRequest) {
  const std::time_t before = std::time(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Keeps two versions, then dies without cleaning up.
    auto* copy = new RecoveryCopy(folder);
    std::string error;
    Document first = doc;
    first.ScoreText = u"4S";
    const bool kept = copy->Keep(first, error) && copy->Keep(doc, error);
    ::_exit(kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // A file that is no copy is passed over.
  std::ofstream(folder + "/oturum-bozuk.ulv") << "ulvo kurtarma 1\n99\nkısa\n";

  const std::vector<LeftCopy> left = FindLeftCopies(folder);
  ASSERT_EQ(left.size(), 1u);
  const LeftCopy& copy = left[0];
  EXPECT_EQ(copy.documentPath, doc.DocumentPath);
  EXPECT_EQ(copy.score.ScoreText, doc.ScoreText);
  EXPECT_EQ(copy.score.KeySignature, doc.KeySignature);
  EXPECT_EQ(copy.score.TimeSignature, doc.TimeSignature);
  EXPECT_GE(copy.time, before - 1);
  EXPECT_LE(copy.time, std::time(nullptr) + 1);

  DiscardLeftCopy(copy);
  EXPECT_TRUE(FindLeftCopies(folder).empty());
  EXPECT_EQ(FilesIn(), 1u);  // only the damaged file
}

}  // namespace
}  // namespace ulvo
