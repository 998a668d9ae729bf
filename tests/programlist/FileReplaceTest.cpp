#include "programlist/FileReplace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "ChannelGridFixture.h"
#include "programlist/Errors.h"

namespace programlist {
namespace {

class FileReplaceTest : public ::testing::Test {
 protected:
  test::ScratchFolder folder_;
  std::string path_ = folder_.File("list.txt");
};

// Mode bits of a file.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST_F(FileReplaceTest, CreatesAndReplacesWithoutLeftovers) {
  ReplaceFileContents(path_, "first\r\n");
  EXPECT_EQ(test::ReadFileBytes(path_), "first\r\n");
  ReplaceFileContents(path_, "");
  EXPECT_EQ(test::ReadFileBytes(path_), "");
  ReplaceFileContents(path_, "third");
  EXPECT_EQ(test::ReadFileBytes(path_), "third");
  EXPECT_EQ(folder_.EntryCount(), 1);
}

TEST_F(FileReplaceTest, KeepsPermissionsAndFollowsSymbolicLinks) {
  test::WriteFileBytes(path_, "old");
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ReplaceFileContents(path_, "new");
  EXPECT_EQ(ModeOf(path_), 0640u);

  const std::string link = folder_.File("link.txt");
  ASSERT_EQ(symlink(path_.c_str(), link.c_str()), 0);
  ReplaceFileContents(link, "through the link");
  EXPECT_EQ(test::ReadFileBytes(path_), "through the link");
  struct stat info {};
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(FileReplaceTest, FailedWriteLeavesTheOldFileAndReportsTheError) {
  test::WriteFileBytes(path_, "the list saved before\r\n");
  // A file size limit makes the write stop part way, as a full disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    ReplaceFileContents(path_, std::string(4096, 'x'));
  } catch (const EFileError& e) {
    message = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(message, "Cannot write file \"" + path_ + "\". File too large");
  EXPECT_EQ(test::ReadFileBytes(path_), "the list saved before\r\n");
  EXPECT_EQ(folder_.EntryCount(), 1) << "the temporary file must be gone";
}

TEST_F(FileReplaceTest, ReadOnlyFileOrFolderIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anything";
  test::WriteFileBytes(path_, "old");
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  EXPECT_THROW(ReplaceFileContents(path_, "new"), EFileError);
  EXPECT_EQ(test::ReadFileBytes(path_), "old");

  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0555), 0);
  try {
    ReplaceFileContents(folder_.File("new.txt"), "new");
    FAIL() << "no EFileError";
  } catch (const EFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + folder_.File("new.txt") + "\". Permission denied");
  }
  EXPECT_EQ(test::ReadFileBytes(path_), "old");
}

TEST_F(FileReplaceTest, AFolderInThePlaceOfTheFileIsAnError) {
  const std::string folderPath = folder_.File("sub");
  ASSERT_EQ(mkdir(folderPath.c_str(), 0755), 0);
  EXPECT_THROW(ReplaceFileContents(folderPath, "x"), EFileError);
  EXPECT_EQ(folder_.EntryCount(), 1);
}

}  // namespace
}  // namespace programlist
