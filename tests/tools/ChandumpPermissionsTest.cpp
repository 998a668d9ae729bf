// chandump run by a user whose rights stop short of root's: a list file of
// his own in a folder that takes no new file from him, a list whose group he
// is not in, outputs he may not write. Root writes anything, so these tests
// run the tool as a second user and skip where the test is not root.
#include "ToolFixture.h"
#include "tests/support/OtherUser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace {

const std::string kStart = "### start dumping program list ###";
const std::string kStop = "### stop dumping program list ###";
const std::string kConnected = "connecting...\rreceiver connected, baudrate: 38400\n";
// Longer than the lists the tests download, so that what the file held
// beyond them must go.
const std::string kOldList =
    "the list saved before\r\n"
    "with a second line\r\n"
    "and a third\r\n";

class ChandumpAsUser : public ToolFixture {
 protected:
  ChandumpAsUser() : ToolFixture(CHANDUMP_PATH) {}

  void SetUp() override {
    std::string whyNot;
    const auto other = ::test::OtherUser(&whyNot);
    if (!other) GTEST_SKIP() << whyNot;
    user = ToolUser{other->Uid, other->Gid};
    // The test's folder is root's: the user may look into it, but not make
    // a file there.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  }

  // A file at `path` holding `bytes`, with that owner, group and mode.
  static void MakeFile(const std::string& path, const std::string& bytes, uid_t owner, gid_t group,
                       mode_t mode) {
    WriteFileBytes(path, bytes);
    ASSERT_EQ(chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
  }

  static struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info;
  }

  // Waits for the download command and answers with the start marker.
  void AcceptCommand() {
    ASSERT_TRUE(receiver.WaitFor("chandumprams", 5000));
    receiver.SendLine(kStart);
  }

  ToolUser user{};
  // The user's own list in root's folder, with a group he is not in.
  std::string list = dir.File("list.txt");
};

// The folder takes no temporary file beside the list, so the list is kept
// until it is complete and then written over the file, which stays the
// user's with its group and bits.
TEST_F(ChandumpAsUser, AListOfItsOwnInAFolderThatTakesNoNewFileIsWrittenWhenComplete) {
  MakeFile(list, kOldList, user.uid, 0, 0640);
  auto tool = StartAs(user, {list});
  AcceptCommand();
  receiver.SendLine("one");
  receiver.SendLine("two");
  receiver.SendLine(kStop);
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, kConnected + "[001]\r[002]\r");
  EXPECT_EQ(ReadFileBytes(list), "one\r\ntwo\r\n");
  const struct stat info = StatOf(list);
  EXPECT_EQ(info.st_uid, user.uid);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Until the stop marker has come, nothing of the list reaches the file: a
// receiver that falls silent part way, Ctrl+C and a kill leave it byte for
// byte as it was.
TEST_F(ChandumpAsUser, ABrokenOffDownloadLeavesTheListOfItsOwnAsItWas) {
  struct Case {
    const char* what;
    int signal;  // 0: the receiver falls silent
    std::string err;
  };
  const Case cases[] = {
      {"silent receiver", 0, "timeout or read error: 0x6e\n"},
      {"SIGINT", SIGINT, "\rtransfer interrupted\n"},
      {"SIGTERM", SIGTERM, "\rtransfer interrupted\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    MakeFile(list, kOldList, user.uid, user.gid, 0644);
    auto tool = StartAs(user, {list});
    AcceptCommand();
    receiver.SendLine("one");
    receiver.SendLine("two");
    receiver.Send("thr");
    if (test.signal != 0) {
      ASSERT_TRUE(WaitForFileBytes(dir.File("tool.stdout"), kConnected + "[001]\r[002]\r", 5000));
      tool->Signal(test.signal);
    }
    ToolResult result = tool->Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, kConnected + "[001]\r[002]\r");
    EXPECT_EQ(result.err, test.err);
    EXPECT_EQ(ReadFileBytes(list), kOldList);
    EXPECT_FALSE(receiver.Exclusive());
  }
}

// What the user may not write is refused before the port is touched, with a
// second line saying why.
TEST_F(ChandumpAsUser, ARefusedOutputSaysWhy) {
  const std::string rootsList = dir.File("roots.txt");
  MakeFile(rootsList, kOldList, 0, 0, 0644);
  const std::string newList = dir.File("new.txt");
  struct Case {
    std::string path;
    std::string err;
  };
  const Case cases[] = {
      {rootsList, "Error: unable to open file.\nError: this user may not write the file.\n"},
      {newList,
       "Error: unable to open file.\nError: the folder takes no new file from this user.\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    ToolResult result = StartAs(user, {test.path})->Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, test.err);
    EXPECT_EQ(receiver.Received(), "");
  }
  EXPECT_EQ(ReadFileBytes(rootsList), kOldList);
  EXPECT_FALSE(FileExists(newList));
}

// In a folder of the user's own the download replaces the list through a new
// file, which cannot have the old list's group: it gets none of that group's
// bits either, so the user's own group cannot read what root's could.
TEST_F(ChandumpAsUser, AListInAGroupItsOwnerIsNotInComesBackWithoutGroupBits) {
  const std::string folder = dir.File("own");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(chown(folder.c_str(), user.uid, user.gid), 0);
  const std::string path = folder + "/list.txt";
  MakeFile(path, kOldList, user.uid, 0, 0640);
  auto tool = StartAs(user, {path});
  AcceptCommand();
  receiver.SendLine("one");
  receiver.SendLine(kStop);
  ToolResult result = tool->Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadFileBytes(path), "one\r\n");
  const struct stat info = StatOf(path);
  EXPECT_EQ(info.st_uid, user.uid);
  EXPECT_EQ(info.st_gid, user.gid);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
