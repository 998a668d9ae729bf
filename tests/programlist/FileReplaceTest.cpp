/*
 * Tests ReplaceFileContents in a scratch folder. A save must leave exactly the named file with the
 * new bytes, keep its mode (minus the set-ID bits) and its owner, write through symbolic links to
 * their final file, refuse anything but a regular file, and keep the old contents when writing or
 * creating fails. Each test gets its own folder and list.txt path. EntryCount checks afterwards
 * that no temporary file stays beside the target.
 */
#include "programlist/FileReplace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "ChannelGridFixture.h"
#include "programlist/Errors.h"

namespace programlist {
namespace {

class FileReplaceTest : public ::testing::Test {
 protected:
  test::ScratchFolder folder_;
  // Members initialise in declaration order, so folder_ exists before File is called on it here.
  std::string path_ = folder_.File("list.txt");
};

// Mode bits of a file.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  // Masking with 07777 drops the file-type bits, so results compare directly with values such as
  // 0640. After a failed stat, the zeroed struct gives 0.
  return info.st_mode & 07777;
}

TEST_F(FileReplaceTest, CreatesAndReplacesWithoutLeftovers) {
  ReplaceFileContents(path_, "first\r\n");
  EXPECT_EQ(test::ReadFileBytes(path_), "first\r\n");
  ReplaceFileContents(path_, "");
  EXPECT_EQ(test::ReadFileBytes(path_), "");
  ReplaceFileContents(path_, "third");
  EXPECT_EQ(test::ReadFileBytes(path_), "third");
  // After three replacements, including an empty one, the folder must hold only list.txt.
  EXPECT_EQ(folder_.EntryCount(), 1);
}

TEST_F(FileReplaceTest, KeepsPermissionsAndOwnerButNoSetIdBits) {
  test::WriteFileBytes(path_, "old");
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ReplaceFileContents(path_, "new");
  EXPECT_EQ(ModeOf(path_), 0640u);

  // 06755 adds set-user-ID and set-group-ID to 0755. The expected 0755 after the save keeps the
  // permission bits and drops only those two.
  ASSERT_EQ(chmod(path_.c_str(), 06755), 0);
  ReplaceFileContents(path_, "newer");
  EXPECT_EQ(ModeOf(path_), 0755u) << "a saved list never carries set-user-ID or set-group-ID";

  // Only root can hand a file to other ids, so other users end the test after the mode checks.
  if (geteuid() != 0) return;  // only root may give a file to someone else
  ASSERT_EQ(chown(path_.c_str(), 4321, 8765), 0);
  ReplaceFileContents(path_, "newest");
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
}

TEST_F(FileReplaceTest, FollowsSymbolicLinksToTheFileTheyName) {
  test::WriteFileBytes(path_, "old");
  const std::string link = folder_.File("link.txt");
  ASSERT_EQ(symlink(path_.c_str(), link.c_str()), 0);
  // A relative link to a link: each is taken from its own folder.
  ASSERT_EQ(mkdir(folder_.File("sub").c_str(), 0755), 0);
  const std::string chained = folder_.File("sub/chained.txt");
  // The relative target ../link.txt is resolved from sub, which reaches link.txt, which names
  // path_. Both links must still be links after the save.
  ASSERT_EQ(symlink("../link.txt", chained.c_str()), 0);
  ReplaceFileContents(chained, "through two links");
  EXPECT_EQ(test::ReadFileBytes(path_), "through two links");
  struct stat info {};
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(lstat(chained.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));

  // A link whose file does not exist yet creates that file, not a file in
  // the link's place.
  const std::string dangling = folder_.File("dangling.txt");
  // The relative target later.txt is resolved in the dangling link's own folder, so the save
  // creates folder_/later.txt.
  ASSERT_EQ(symlink("later.txt", dangling.c_str()), 0);
  ReplaceFileContents(dangling, "created");
  EXPECT_EQ(test::ReadFileBytes(folder_.File("later.txt")), "created");
  ASSERT_EQ(lstat(dangling.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(FileReplaceTest, OnlyARegularFileIsReplaced) {
  const std::string fifo = folder_.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string toFifo = folder_.File("to-fifo.txt");
  ASSERT_EQ(symlink(fifo.c_str(), toFifo.c_str()), 0);
  const std::string toFolder = folder_.File("to-folder.txt");
  ASSERT_EQ(mkdir(folder_.File("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink("sub", toFolder.c_str()), 0);
  const std::string loop = folder_.File("loop.txt");
  ASSERT_EQ(symlink("loop.txt", loop.c_str()), 0);

  // Each refused path comes with the reason expected: a FIFO, directly or through a link, gives
  // kNotARegularFile; a folder or a link to one gives EISDIR; a link to itself gives ELOOP. The
  // error's Path must be the path as given.
  const std::pair<std::string, int> refused[] = {
      {fifo, kNotARegularFile},
      {toFifo, kNotARegularFile},
      {folder_.File("sub"), EISDIR},
      {toFolder, EISDIR},
      {loop, ELOOP},
  };
  for (const auto& [path, reason] : refused) {
    try {
      ReplaceFileContents(path, "x");
      ADD_FAILURE() << "no EFileError for " << path;
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Path(), path);
      EXPECT_EQ(e.Reason(), reason) << path;
    }
  }
  struct stat info {};
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the node stays as it was";
  ASSERT_EQ(lstat(toFifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  // Five entries means fifo, to-fifo.txt, sub, to-folder.txt and loop.txt, and nothing more.
  EXPECT_EQ(folder_.EntryCount(), 5) << "no temporary file may be left behind";
}

TEST_F(FileReplaceTest, FailedWriteLeavesTheOldFileAndReportsTheError) {
  test::WriteFileBytes(path_, "the list saved before\r\n");
  // A file size limit makes the write stop part way, as a full disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // While SIGXFSZ is ignored, writing past the size limit fails with EFBIG instead of ending the
  // process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // The soft limit of 16 bytes is far below the 4096 bytes written, so the write stops part way.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    ReplaceFileContents(path_, std::string(4096, 'x'));
  } catch (const EFileError& e) {
    message = e.what();
  }
  // The limit and the handler are restored before the expectations, so later file writes in this
  // process are not cut short.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  // If nothing was thrown, message stays empty and this comparison fails.
  EXPECT_EQ(message, "Cannot write file \"" + path_ + "\". File too large");
  EXPECT_EQ(test::ReadFileBytes(path_), "the list saved before\r\n");
  EXPECT_EQ(folder_.EntryCount(), 1) << "the temporary file must be gone";
}

TEST_F(FileReplaceTest, ReadOnlyFileOrFolderIsRefused) {
  // Root passes permission checks, so neither refusal would happen.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anything";
  test::WriteFileBytes(path_, "old");
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  EXPECT_THROW(ReplaceFileContents(path_, "new"), EFileError);
  EXPECT_EQ(test::ReadFileBytes(path_), "old");

  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  // With the folder read-only, a new file cannot be created there. The error names the file that
  // would have been created.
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

}  // namespace
}  // namespace programlist
